// A web server for one flat folder of static files, for trying the game and for its tests.
import fs from "node:fs/promises";
import http from "node:http";
import path from "node:path";

const types = {
    ".css": "text/css",
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".svg": "image/svg+xml",
    ".ttf": "font/ttf",
    ".txt": "text/plain; charset=utf-8",
    ".wasm": "application/wasm",
};

async function answer(folder, request, response) {
    const name = request.url.split("?")[0].slice(1) || "index.html";
    // Only what the folder lists is served, so no address leads out of it.
    if (!(await fs.readdir(folder)).includes(name)) return response.writeHead(404).end();
    const content = await fs.readFile(path.join(folder, name));
    const type = types[path.extname(name)] ?? "application/octet-stream";
    response.writeHead(200, { "Content-Type": type, "Cache-Control": "no-cache" }).end(content);
}

/** Gives the server once it listens. Port 0 is any free one. */
export function serve(folder, host, port) {
    const server = http.createServer((request, response) =>
        answer(folder, request, response).catch(() => response.writeHead(500).end()),
    );
    return new Promise((resolve, reject) => server.on("error", reject).listen(port, host, () => resolve(server)));
}
