// The page's sending of results to a Learning Record Store: the teacher sets the store up with
// the Record store control (its lines as lrs.conf has them, kept in this browser's storage;
// the secret is never shown again), the program hands over the statements of what waits in the
// queue after each result, and they go with fetch, one at a time; an accepted line leaves the
// queue (RESULTS.OUT), a failure keeps it and tries again later (5 s, doubling, at most
// 10 minutes). docs/results-sharing.md tells a teacher.
(function () {
  'use strict';
  const kSettings = 'cobalt-math-lrs';
  const kState = 'cobalt-math-lrs-state';
  // The queue beside the history on the disk in use (a child's, under the household).
  const queueFile = () => Module.cobaltWeb.diskFolder + '/RESULTS.OUT';
  const sharing = { payload: null, sending: false, backOff: 0, timer: null };

  const stored = (name) => { try { return localStorage.getItem(name) || ''; } catch (error) { return ''; } };
  const store = (name, value) => { try { if (value === null) localStorage.removeItem(name); else localStorage.setItem(name, value); } catch (error) { /* private mode */ } };
  function state() {
    try { return JSON.parse(stored(kState) || '{}'); } catch (error) { return {}; }
  }
  function note(change) {
    const next = Object.assign(state(), change, { lastTry: new Date().toISOString().slice(0, 19).replace('T', ' ') });
    store(kState, JSON.stringify(next));
    showState();
  }

  function takeOutOfQueue(line) {
    let text;
    try { text = new TextDecoder().decode(FS.readFile(queueFile())); } catch (error) { return; }
    const lines = text.split('\n');
    const at = lines.indexOf(line);
    if (at < 0) return;
    lines.splice(at, 1);
    FS.writeFile(queueFile(), lines.join('\n'));
  }

  async function post(payload, statement) {
    const response = await fetch(payload.url, {
      method: 'POST',
      headers: {
        Authorization: 'Basic ' + btoa(unescape(encodeURIComponent(payload.key + ':' + payload.secret))),
        'X-Experience-API-Version': '1.0.3',
        'Content-Type': 'application/json',
      },
      body: JSON.stringify([statement]),
    });
    return { status: response.status, text: response.ok ? '' : (await response.text()).slice(0, 300) };
  }

  async function sendWaiting() {
    if (sharing.sending || !sharing.payload) return;
    sharing.sending = true;
    clearTimeout(sharing.timer);
    const payload = sharing.payload;
    let accepted = 0;
    let error = '';
    while (payload.items.length > 0) {
      const item = payload.items[0];
      let answer;
      try {
        answer = await post(payload, item.statement);
      } catch (failure) {
        error = 'the LRS could not be reached: ' + failure.message;
        break;
      }
      // 409: the store holds a statement of that id already.
      if (answer.status !== 200 && answer.status !== 204 && answer.status !== 409) {
        error = (answer.status === 401 || answer.status === 403 ? 'the LRS refused the key and secret ' : 'the LRS answered ') +
          '(HTTP ' + answer.status + ')' + (answer.text ? ': ' + answer.text : '');
        break;
      }
      takeOutOfQueue(item.line);
      payload.items.shift();
      if (answer.status !== 409) ++accepted;
    }
    note({ accepted: (state().accepted || 0) + accepted, lastError: error, waiting: payload.items.length });
    sharing.sending = false;
    if (error) {
      sharing.backOff = Math.min(Math.max(sharing.backOff * 2, 5), 600);
      sharing.timer = setTimeout(sendWaiting, sharing.backOff * 1000);
    } else {
      sharing.backOff = 0;
    }
  }

  Module.cobaltSharing = {
    settingsText: () => stored(kSettings),
    queued(json) {
      sharing.payload = JSON.parse(json);
      sendWaiting();
    },
    refused(why) { note({ lastError: why }); },
    state,
  };

  // --- the Record store control: a grown-up's setting, so on the teacher's page (behind the
  // passcode, when one is set) beside Save disk and Reset disk
  let shown = null;
  function showState() {
    if (!shown) return;
    const now = state();
    if (!stored(kSettings)) shown.textContent = '';
    else if (now.lastError) shown.textContent = 'Results not sent: ' + now.lastError;
    else if (now.lastTry) shown.textContent = 'Results sent: ' + (now.accepted || 0) + ', waiting: ' + (now.waiting || 0);
    else shown.textContent = 'Record store set up';
  }
  function field(form, label, name, type, value) {
    const row = document.createElement('label');
    row.style.display = 'block';
    row.textContent = label + ' ';
    const input = document.createElement('input');
    input.name = name;
    input.type = type;
    input.value = value;
    input.size = 40;
    row.append(input);
    form.append(row);
    return input;
  }
  function lineOf(text, name) {
    const found = text.split('\n').map((l) => l.trim()).find((l) => l.startsWith(name + ' ') || l.startsWith(name + '='));
    return found ? found.slice(found.indexOf('=') + 1).trim() : '';
  }
  function setUp() {
    const old = stored(kSettings);
    const dialog = document.createElement('dialog');
    const form = document.createElement('form');
    form.method = 'dialog';
    const heading = document.createElement('p');
    heading.textContent = 'Learning Record Store (for the teacher): results are sent as xAPI statements.';
    form.append(heading);
    const endpoint = field(form, 'Endpoint', 'endpoint', 'url', lineOf(old, 'endpoint'));
    const key = field(form, 'Key', 'key', 'text', lineOf(old, 'key'));
    const secret = field(form, 'Secret', 'secret', 'password', '');
    if (lineOf(old, 'secret')) secret.placeholder = '(kept: type a new one to change it)';
    const homePage = field(form, 'Home page of the accounts (optional)', 'homepage', 'url', lineOf(old, 'homepage'));
    const buttons = document.createElement('p');
    for (const choice of [['save', 'Save'], ['forget', 'Forget the store'], ['cancel', 'Cancel']]) {
      const button = document.createElement('button');
      button.value = choice[0];
      button.textContent = choice[1];
      buttons.append(button);
    }
    form.append(buttons);
    dialog.append(form);
    // What the teacher types here is for the form, not for the program behind it.
    dialog.addEventListener('keydown', (event) => event.stopPropagation());
    document.body.append(dialog);
    dialog.addEventListener('close', () => {
      if (dialog.returnValue === 'save') {
        const lines = ['endpoint = ' + endpoint.value.trim(), 'key = ' + key.value.trim(),
          'secret = ' + (secret.value || lineOf(old, 'secret'))];
        if (homePage.value.trim()) lines.push('homepage = ' + homePage.value.trim());
        store(kSettings, lines.join('\n') + '\n');
        store(kState, null);
      } else if (dialog.returnValue === 'forget') {
        store(kSettings, null);
        store(kState, null);
      }
      dialog.remove();
      showState();
    });
    dialog.showModal();
  }
  const bar = document.getElementById('teacher-page');
  if (bar) {
    const button = document.createElement('button');
    button.id = 'record-store';
    button.type = 'button';
    button.textContent = 'Record store';
    button.title = 'For the teacher: send the results to a Learning Record Store';
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => { button.blur(); setUp(); });
    shown = document.createElement('span');
    shown.id = 'record-store-state';
    bar.insertBefore(shown, bar.querySelector('.spacer'));
    bar.insertBefore(button, document.getElementById('back-to-practice'));
    showState();
  }
})();
