// What both player pages share.
const query = new URLSearchParams(location.search);

function tellGame(message) {
  window.webkit.messageHandlers.game.postMessage(`form?msg=${message}`);
}

// A click on an element with `data-message` sends that message.
addEventListener('click', event => {
  const sender = event.target.closest('[data-message]');
  if (sender) tellGame(sender.dataset.message);
});
addEventListener('dragstart', event => event.preventDefault());
