// A static file server for one site folder on 127.0.0.1, on a port the system picks, so tests never
// collide with another server or reach past the machine. It remembers every path asked of it, so a test
// can tell what the page downloaded.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

// The browser compiles a wasm module while it streams only when it comes with its own type.
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
};

// Resolves a request's path inside `root`, or null when it would leave it.
function fileFor(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return decoded.endsWith('/') ? path.join(file, 'index.html') : file;
}

async function serve(root) {
  root = path.resolve(root);
  const requests = [];
  const server = http.createServer((request, response) => {
    const urlPath = new URL(request.url, 'http://127.0.0.1').pathname;
    requests.push(urlPath);
    const file = fileFor(root, urlPath);
    fs.stat(file || '', (error, stat) => {
      if (!file || error || !stat.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' });
        response.end('not found');
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        // Every visit asks again, as a freshly deployed site would be asked: the offline copy is the
        // service worker's, never the HTTP cache's.
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') response.end();
      else fs.createReadStream(file).pipe(response);
    });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    url: (relative = '') => `${origin}/${relative}`,
    requests,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

module.exports = { serve, fileFor };
