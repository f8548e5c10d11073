// A real Learning Record Store on loopback for the browser's tests, as tests/support/lrs_server
// starts one for the desktop's: the distribution's redis-server and the xapi-statements service
// of this folder's node_modules, each on a free port; stop() ends both.
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const service = path.join(here, 'node_modules', 'xapi-statements', 'dist', 'index.js');

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function startRedis() {
  const folder = await mkdtemp(path.join(tmpdir(), 'cobalt-lrs-'));
  const port = await freePort();
  const redis = spawn('redis-server', ['--port', String(port), '--bind', '127.0.0.1', '--save', '', '--appendonly', 'no',
    '--dir', folder], { stdio: 'ignore' });
  await sleep(300);
  const lrsPort = await freePort();
  let lrs = null;
  const endpoint = `http://127.0.0.1:${lrsPort}/xAPI/`;
  return {
    endpoint,
    // Starts the store and waits until it answers.
    async start() {
      lrs = spawn(process.execPath, [service], {
        cwd: folder,
        stdio: 'ignore',
        env: { ...process.env, AUTH_REPO: 'test', EVENTS_REPO: 'redis', REDIS_URL: `redis://127.0.0.1:${port}/0`,
          MODELS_REPO: 'memory', STORAGE_REPO: 'local', EXPRESS_PORT: String(lrsPort), NODE_NO_WARNINGS: '1' },
      });
      for (let i = 0; i < 300; ++i) {
        try {
          const answer = await fetch(endpoint + 'statements', { headers: { 'X-Experience-API-Version': '1.0.3' } });
          if (answer.status === 200) return;
        } catch (error) {
          // not listening yet
        }
        await sleep(50);
      }
      throw new Error('the record store did not start');
    },
    async statements() {
      const answer = await fetch(endpoint + 'statements?limit=100', {
        headers: { 'X-Experience-API-Version': '1.0.3', Authorization: 'Basic ' + Buffer.from('reader:reader').toString('base64') },
      });
      return (await answer.json()).statements;
    },
    async stop() {
      for (const child of [lrs, redis]) {
        if (!child || child.exitCode !== null) continue;
        const ended = new Promise((resolve) => child.once('exit', resolve));
        child.kill('SIGTERM');
        await ended;
      }
      await rm(folder, { recursive: true, force: true });
    },
  };
}
