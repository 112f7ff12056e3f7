// The video ends on its end card, or gives way to the playable. The close button comes by the clock, whatever becomes
// of the video, so that no ad can trap the player.
const isRewarded = query.get('adType') === 'rew';
const hasPlayable = query.has('playable');
const closeAfterSeconds = hasPlayable ? 10 : isRewarded ? 8 : 5;
const openedAt = performance.now();

function countDown() {
  const left = closeAfterSeconds - (performance.now() - openedAt) / 1000;
  secondsLeft.textContent = Math.ceil(left);
  ring.style.strokeDashoffset = 1 - left / closeAfterSeconds;
  if (left > 0) return setTimeout(countDown, 100);
  countdown.hidden = true;
  closeButton.hidden = false;
  note.textContent = 'Reward earned!';
}

function endVideo() {
  document.body.classList.add('ended');
  toggleSoundButton.hidden = true;
  if (!hasPlayable) return;
  playable.onload = () => {
    playable.hidden = false;
    video.hidden = true;
    installButton.dataset.message = 'open_store_playable';
  };
  playable.src = encodeURIComponent(query.get('playable'));
}

// It starts muted, as browsers ask; the game clicks this button once the page has loaded.
toggleSoundButton.onclick = () => video.muted = toggleSoundButton.classList.toggle('muted');

addEventListener('message', event => {
  if (event.source === playable.contentWindow && event.data === 'install') tellGame('open_store_playable');
});

note.hidden = !isRewarded;
countDown();
video.onended = video.onerror = endVideo;
video.src = encodeURIComponent(query.get('video'));
video.play();
