const SIZE = 6, CELL = 80, LEFT = 70, TOP = 280;
const COLOURS = ['#ff9ac4', '#c2fa5c', '#8ae8ff', '#fff07a'];

// `row` is where it is drawn; it falls to its index in its column.
const newJelly = row => ({flavour: Math.floor(Math.random() * COLOURS.length), row, speed: 0});
const columns = Array.from({length: SIZE}, () => Array.from({length: SIZE}, (_, row) => newJelly(row)));
for (const [x, y] of [[2, 2], [2, 3], [3, 3], [3, 4]]) columns[x][y].flavour = 0;

function collect(x, y, flavour, found) {
  const jelly = columns[x]?.[y];
  if (jelly?.flavour !== flavour || found.has(jelly)) return found;
  found.add(jelly);
  burst(LEFT + x * CELL, TOP + y * CELL, COLOURS[flavour]);
  for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) collect(x + dx, y + dy, flavour, found);
  return found;
}

run({
  task: 'Pop the jellies!', goal: 20, score: 0, hint: [LEFT + 3 * CELL, TOP + 3 * CELL],

  press(pointerX, pointerY) {
    const x = Math.round((pointerX - LEFT) / CELL), y = Math.round((pointerY - TOP) / CELL);
    if (!columns[x]?.[y]) return;
    const popped = collect(x, y, columns[x][y].flavour, new Set());
    this.score += popped.size;
    columns.forEach((column, index) => {
      const kept = column.filter(jelly => !popped.has(jelly));
      for (let row = -1; kept.length < SIZE; row--) kept.unshift(newJelly(row));
      columns[index] = kept;
    });
  },

  frame(seconds, time) {
    columns.forEach((column, x) => column.forEach((jelly, y) => {
      jelly.speed = jelly.row < y ? jelly.speed + 40 * seconds : 0;
      jelly.row = Math.min(jelly.row + jelly.speed * seconds, y);
      if (jelly.row > -0.4)
        drawSprite(`jelly${jelly.flavour}`, LEFT + x * CELL, TOP + jelly.row * CELL, 1 + 0.03 * Math.sin(6 * time + x + y));
    }));
  },
});
