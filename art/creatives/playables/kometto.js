const ROCKET_Y = 660, SPEED = 300, SPAWN_SECONDS = 0.55;

let rocketX = 270, targetX = 270, untilSpawn = 0, spawned = 0;
let things = [];

run({
  task: 'Drag to catch stars!', goal: 6, score: 0, hint: [290, ROCKET_Y + 40],

  press(x) { this.drag(x); },
  drag(x) { targetX = Math.min(Math.max(x, 50), 490); },

  frame(seconds, time) {
    if ((untilSpawn -= seconds) < 0) {
      untilSpawn = SPAWN_SECONDS;
      things.push({kind: ++spawned % 3 ? 'prize' : 'rock', x: 70 + 400 * Math.random(), y: -50});
    }
    rocketX += (targetX - rocketX) * (1 - Math.exp(-9 * seconds));

    things = things.filter(thing => {
      thing.y += SPEED * seconds;
      if (Math.hypot(thing.x - rocketX, thing.y - ROCKET_Y) > 70) return thing.y < 1020;
      const isPrize = thing.kind === 'prize';
      this.score = Math.max(this.score + (isPrize ? 1 : -1), 0);
      burst(thing.x, thing.y, isPrize ? '#ffd93b' : '#b79ad9');
      return false;
    });
    for (const {kind, x, y} of things) drawSprite(kind, x, y, 1, kind === 'rock' ? time + x : 0.25 * Math.sin(5 * time + x));
    drawSprite('rocket', rocketX, ROCKET_Y, 1, (targetX - rocketX) / 400);
  },
});
