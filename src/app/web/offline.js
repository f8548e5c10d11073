// The installed app (served pages only; the single file opened from a disk has none of this):
// the service worker that keeps the package offline, and a plain "a new version is ready"
// when the server has newer files, used when the person chooses (a reload, saves kept).
(function () {
  'use strict';
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  let chosen = false;
  function offer(worker) {
    const box = document.getElementById('new-version');
    if (!box) return;
    box.hidden = false;
    const button = box.querySelector('button');
    button.onclick = () => {
      chosen = true;
      button.disabled = true;
      worker.postMessage('take over');
    };
  }
  navigator.serviceWorker.addEventListener('controllerchange', async () => {
    if (!chosen) return;  // the first visit's worker taking charge: nothing new to load
    const web = window.Module && Module.cobaltWeb;
    if (web) web.halt();
    if (window.Module && Module.cobaltStorage) {
      await Module.cobaltStorage.whenKept();
      Module.cobaltStorage.reload();
    } else {
      location.reload();
    }
  });
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').then((registration) => {
      // The teacher's part is kept offline once it has been loaded here.
      if (window.Module && Module.cobaltPart === 'teacher') {
        navigator.serviceWorker.ready.then((ready) => ready.active.postMessage('keep the teacher part'));
      }
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        if (!worker) return;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
        });
      });
    }).catch((error) => console.warn('cobalt: the offline copy could not be set up: ' + error));
  });
})();
