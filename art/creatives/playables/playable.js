// What all playables share: a 540 x 960 canvas, the pointer, sparks, a goal to reach, and the end card after it.
const canvas = document.querySelector('canvas');
const pen = canvas.getContext('2d');
const pictures = {};
for (const [name, source] of Object.entries(PICTURES)) pictures[name] = Object.assign(new Image(), {src: source});

let sparks = [];

function drawSprite(name, x, y, scale = 1, angle = 0) {
  const picture = pictures[name];
  pen.save();
  pen.translate(x, y);
  pen.rotate(angle);
  pen.scale(scale, scale);
  pen.drawImage(picture, -picture.width / 2, -picture.height / 2);
  pen.restore();
}

function drawText(words, y, size, colour) {
  Object.assign(pen, {font: `${size}px "Cherry Bomb", sans-serif`, textAlign: 'center', lineJoin: 'round',
                      lineWidth: size / 4, strokeStyle: INK, fillStyle: colour});
  pen.strokeText(words, 270, y + size / 12);
  pen.strokeText(words, 270, y);
  pen.fillText(words, 270, y);
}

function burst(x, y, colour) {
  for (let i = 0; i < 8; i++) sparks.push({x, y, colour, angle: i * Math.PI / 4, age: 0});
}

function drawSparks(seconds) {
  sparks = sparks.filter(spark => (spark.age += 2 * seconds) < 1);
  for (const {x, y, colour, angle, age} of sparks) {
    const reach = 80 * Math.sqrt(age);
    pen.fillStyle = colour;
    pen.beginPath();
    pen.arc(x + reach * Math.cos(angle), y + reach * Math.sin(angle), 11 * (1 - age), 0, 2 * Math.PI);
    pen.fill();
  }
}

// `game` has a task, a goal, a score, a hint [x, y], press(x, y), drag(x, y) and frame(seconds, time).
function run(game) {
  let isTouched = false, previous = null, sinceWon = 0;
  const pointAt = event => {
    const scale = Math.min(innerWidth / 540, innerHeight / 960);
    return [270 + (event.clientX - innerWidth / 2) / scale, 480 + (event.clientY - innerHeight / 2) / scale];
  };
  onmousedown = event => {
    isTouched = true;
    if (sinceWon < 1) game.press(...pointAt(event));
  };
  onmousemove = event => event.buttons && game.drag?.(...pointAt(event));
  onclick = () => sinceWon > 1.5 && parent.postMessage('install', '*');

  function frame(milliseconds) {
    const time = milliseconds / 1000, seconds = Math.min(time - (previous ?? time), 0.1);
    previous = time;
    pen.drawImage(pictures.backdrop, 0, 0);
    game.frame(seconds, time);
    drawSparks(seconds);
    drawText(game.task, 140, 48, '#fff');
    drawText(`${Math.min(game.score, game.goal)} / ${game.goal}`, 198, 42, '#ffd93b');
    if (!isTouched) drawSprite('hand', ...game.hint, 1 + 0.12 * Math.sin(7 * time));

    if (sinceWon > 0 || game.score >= game.goal) sinceWon += seconds;
    pen.globalAlpha = Math.min(Math.max(3 * (sinceWon - 0.6), 0), 1);
    if (sinceWon > 0) pen.drawImage(pictures.endCard, 0, 0);
    pen.globalAlpha = 1;
    if (sinceWon < 2) requestAnimationFrame(frame);
  }
  onload = () => requestAnimationFrame(frame);
}

