// Serves the game until it is interrupted. Usage: node serve.mjs FOLDER HOST PORT
import os from "node:os";

import { serve } from "./server.mjs";

const [folder, host, port] = process.argv.slice(2);

function reachableHosts() {
    if (host !== "0.0.0.0") return [host.includes(":") ? `[${host}]` : host];
    const interfaces = Object.values(os.networkInterfaces()).flat();
    return interfaces.filter(({ family }) => family === "IPv4").map(({ address }) => address);
}

try {
    const server = await serve(folder, host, Number(port));
    for (const name of reachableHosts()) console.log(`Islehold is at http://${name}:${server.address().port}/`);
    console.log("Ctrl+C stops it.");
} catch (fault) {
    console.error(`islehold: cannot serve on ${host}, port ${port}: ${fault.message}`);
    process.exit(1);
}
