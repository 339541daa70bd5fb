// Packs pictures onto square pages, in shelves from the tallest down.

// The game's `SpriteAtlas` counts on this side.
const pageSide = 2048;
// Each picture's edge is repeated this far, so that neither filtering nor the smaller mipmaps show a neighbour.
const gutter = 4;

const cellSide = (pixels) => Math.ceil(pixels / (2 * gutter) + 1) * 2 * gutter;

function copyWithGutter({ width, height, pixels }, page, left, top) {
    for (let y = -gutter; y < height + gutter; ++y) {
        const from = Math.min(Math.max(y, 0), height - 1) * width * 4;
        const row = pixels.subarray(from, from + width * 4);
        const to = ((top + y) * pageSide + left) * 4;
        row.copy(page.pixels, to);
        page.pixels.fill(row.subarray(0, 4), to - gutter * 4, to);
        page.pixels.fill(row.subarray(-4), to + row.length, to + row.length + gutter * 4);
    }
}

/** Gives the pages, and for each sprite's name its `page` and `pixels` as [x, y, width, height]. */
export function pack(sprites) {
    const pages = [];
    const shelves = [];
    const places = new Map();

    function addShelf(height) {
        let page = pages.find((candidate) => candidate.used + height <= pageSide);
        if (!page) {
            page = { width: pageSide, height: pageSide, pixels: Buffer.alloc(pageSide * pageSide * 4), used: 0 };
            pages.push(page);
        }
        shelves.push({ page, top: page.used, used: 0 });
        page.used += height;
        return shelves.at(-1);
    }

    for (const { name, where, picture } of [...sprites].sort((a, b) => b.picture.height - a.picture.height)) {
        const [width, height] = [cellSide(picture.width), cellSide(picture.height)];
        if (Math.max(width, height) > pageSide) throw new Error(`${where}: too large for a page; lower data-density`);
        const shelf = shelves.find((candidate) => candidate.used + width <= pageSide) ?? addShelf(height);
        const [left, top] = [shelf.used + gutter, shelf.top + gutter];
        shelf.used += width;
        copyWithGutter(picture, shelf.page, left, top);
        places.set(name, { page: pages.indexOf(shelf.page), pixels: [left, top, picture.width, picture.height] });
    }
    return { pages, places };
}
