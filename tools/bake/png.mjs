import { deflateSync } from "node:zlib";

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const eightBitRgba = [8, 6, 0, 0, 0];

const crcTable = Array.from({ length: 256 }, (_, value) => {
    for (let bit = 0; bit < 8; ++bit) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
    return value;
});

function word(value) {
    const bytes = Buffer.alloc(4);
    bytes.writeUInt32BE(value >>> 0);
    return bytes;
}

function chunk(type, data) {
    const body = Buffer.concat([Buffer.from(type), data]);
    const crc = ~body.reduce((sum, byte) => crcTable[(sum ^ byte) & 0xff] ^ (sum >>> 8), ~0);
    return Buffer.concat([word(data.length), body, word(crc)]);
}

/** Stores the bytes as they are, so that premultiplied pixels stay premultiplied. */
export function encodePng({ width, height, pixels }) {
    const stride = width * 4;
    // Each row begins with a zero, for "no filter".
    const rows = Buffer.alloc((stride + 1) * height);
    for (let y = 0; y < height; ++y) pixels.copy(rows, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
    return Buffer.concat([
        signature,
        chunk("IHDR", Buffer.concat([word(width), word(height), Buffer.from(eightBitRgba)])),
        chunk("IDAT", deflateSync(rows, { level: 3 })),
        chunk("IEND", Buffer.alloc(0)),
    ]);
}
