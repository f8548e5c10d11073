// The page launched as a SCORM 1.2 activity by a learning platform: it finds the platform's API
// by the standard search (this window's parents, then the opener's), takes the child's name
// from cmi.core.student_name and the goals kept in cmi.suspend_data, and records each finished
// facts test and tutor section the results history gets (status against the goals, score,
// session time, one interaction per missed fact), committing after each; it finishes when the
// page is left. Outside a platform it does nothing. docs/results-sharing.md tells a teacher.
(function () {
  'use strict';
  // The disk in use: a child's under the household, told by the run.
  const disk = () => Module.cobaltWeb.diskFolder;
  const kShipped = '/shipped';
  const kGoalFile = 'ZER100.DAT';
  const kMostSuspendData = 4096;
  const kNameWidth = 20;

  function apiIn(start) {
    let win = start;
    for (let depth = 0; win && depth < 10; ++depth) {
      try {
        if (win.API) return win.API;
      } catch (error) {
        return null;  // a window of another site: its API is not ours to use
      }
      if (!win.parent || win.parent === win) break;
      win = win.parent;
    }
    return null;
  }
  let api = null;
  try {
    api = apiIn(window) || (window.opener ? apiIn(window.opener) : null);
  } catch (error) {
    api = null;
  }
  if (!api || String(api.LMSInitialize('')) !== 'true') return;

  const get = (element) => String(api.LMSGetValue(element) || '');
  const set = (element, value) => api.LMSSetValue(element, String(value));
  const state = { finished: false, tested: false, seconds: 0, seen: new Set() };

  // "Lee, Ann" is ANN: the first name, in the package's own letters, as the title screen shows it.
  function childName(studentName) {
    const parts = studentName.split(',');
    const first = (parts.length > 1 ? parts.slice(1).join(' ') : parts[0]).trim();
    return first.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toUpperCase().replace(/[^A-Z0-9 .'-]/g, '').slice(0, kNameWidth).trim();
  }

  function readText(path) {
    try {
      return new TextDecoder().decode(FS.readFile(path));
    } catch (error) {
      return null;
    }
  }

  // The disk's name record: the child the platform names.
  function nameTheDisk(name) {
    if (!name) return;
    let bytes = null;
    try {
      bytes = FS.readFile(disk() + '/MESS');
    } catch (error) {
      try {
        bytes = FS.readFile(kShipped + '/MESS');
      } catch (missing) {
        return;
      }
    }
    const record = new Uint8Array(bytes);
    if (record.length < kNameWidth) return;
    const padded = (name + ' '.repeat(kNameWidth)).slice(0, kNameWidth);
    for (let i = 0; i < kNameWidth; ++i) record[i] = padded.charCodeAt(i);
    FS.writeFile(disk() + '/MESS', record);
  }

  // The goals and counters the platform kept from the child's last session (any device).
  function restoreGoals(suspendData) {
    if (!suspendData) return;
    try {
      const kept = JSON.parse(suspendData);
      if (kept && typeof kept.goals === 'string' && kept.goals.length > 0) FS.writeFile(disk() + '/' + kGoalFile, kept.goals);
    } catch (error) {
      // Not ours: left as it is.
    }
  }

  function keepGoals() {
    const goals = readText(disk() + '/' + kGoalFile);
    if (goals === null) return;
    const data = JSON.stringify({ goals });
    if (data.length <= kMostSuspendData) set('cmi.suspend_data', data);
  }

  function csvFields(line) {
    const fields = [];
    let field = '';
    let quoted = false;
    for (let i = 0; i < line.length; ++i) {
      const c = line[i];
      if (quoted) {
        if (c === '"' && line[i + 1] === '"') { field += '"'; ++i; }
        else if (c === '"') quoted = false;
        else field += c;
      } else if (c === '"') quoted = true;
      else if (c === ',') { fields.push(field); field = ''; }
      else field += c;
    }
    fields.push(field);
    return fields;
  }

  function timespan(seconds) {
    const two = (n) => String(n).padStart(2, '0');
    return two(Math.floor(seconds / 3600)) + ':' + two(Math.floor(seconds / 60) % 60) + ':' + two(seconds % 60);
  }

  // "7 + 8" is 15; "56 / 8" is 7.
  function answerOf(fact) {
    const parts = fact.split(' ');
    const sign = parts[1];
    const x = Number(parts[0]), y = Number(parts[2]);
    return sign === '+' ? x + y : sign === '-' ? x - y : sign === 'X' ? x * y : Math.round(x / y);
  }

  function record(line) {
    const f = csvFields(line);
    if (f.length !== 17) return;
    const kind = f[0], time = f[2], operation = f[4];
    state.seconds += Number(f[5]) || 0;
    if (kind === 'test') {
      const asked = Number(f[6]) || 0;
      const missed = f[11] ? f[11].split(';') : [];
      state.tested = true;
      set('cmi.core.lesson_status', f[10] === 'yes' ? 'passed' : 'failed');
      set('cmi.core.score.min', 0);
      set('cmi.core.score.max', asked);
      set('cmi.core.score.raw', Math.max(0, asked - missed.length));
      for (const fact of missed) {
        const n = Number(get('cmi.interactions._count')) || 0;
        const at = 'cmi.interactions.' + n + '.';
        set(at + 'id', operation + '-' + fact.replace(/ /g, '').replace('+', 'plus').replace('-', 'minus').replace('X', 'times').replace('/', 'by'));
        set(at + 'time', time);
        set(at + 'type', 'numeric');
        set(at + 'correct_responses.0.pattern', answerOf(fact));
        set(at + 'result', 'wrong');
      }
    } else if (kind === 'lesson') {
      if (!state.tested) {
        const right = Number(f[14]) || 0, wrong = Number(f[15]) || 0;
        set('cmi.core.lesson_status', 'completed');
        if (right + wrong > 0) {
          set('cmi.core.score.min', 0);
          set('cmi.core.score.max', right + wrong);
          set('cmi.core.score.raw', right);
        }
      }
    }
  }

  function historyLines() {
    const text = disk() ? readText(disk() + '/RESULTS.CSV') : null;
    return text === null ? [] : text.split('\n').filter((line) => line && !line.startsWith('kind,'));
  }

  function lookForResults() {
    if (state.finished) return;
    let recorded = 0;
    for (const line of historyLines()) {
      if (state.seen.has(line)) continue;
      state.seen.add(line);
      try {
        record(line);
        ++recorded;
      } catch (error) {
        console.warn('cobalt: a result could not be recorded for the learning platform: ' + error);
      }
    }
    if (recorded === 0) return;
    set('cmi.core.session_time', timespan(state.seconds));
    keepGoals();
    api.LMSCommit('');
  }

  function finish() {
    if (state.finished) return;
    lookForResults();
    state.finished = true;
    set('cmi.core.exit', 'suspend');
    api.LMSCommit('');
    api.LMSFinish('');
  }

  const name = childName(get('cmi.core.student_name'));
  const suspendData = get('cmi.suspend_data');
  const runtimeReady = Module.onRuntimeInitialized;
  // The platform's child and goals go on the first disk the run tells, before the program reads
  // it (written through the storage layer, so they are kept); what a disk's history holds when
  // it is told is not a new result.
  let named = false;
  Module.cobaltWeb.diskTold.push(() => {
    try {
      if (!named) {
        named = true;
        restoreGoals(suspendData);
        nameTheDisk(name);
      }
      for (const line of historyLines()) state.seen.add(line);
    } catch (error) {
      console.warn('cobalt: the learning platform\'s data could not be used: ' + error);
    }
  });
  Module.onRuntimeInitialized = function () {
    if (runtimeReady) runtimeReady.apply(this, arguments);
    setInterval(lookForResults, 1000);
  };
  window.addEventListener('pagehide', finish);
  window.addEventListener('beforeunload', finish);
  Module.cobaltScorm = { lookForResults, finish };
})();
