// The game's share of localStorage, which only one tab at a time may write.
const prefix = "islehold.";

/** Waits until no other tab runs the game, and keeps the others out for as long as this page lives. */
export function becomeOnlyTab(onWaiting) {
    const patienceMilliseconds = 1000; // A page that is being reloaded lets go a moment late.
    const timer = setTimeout(onWaiting, patienceMilliseconds);
    return new Promise((proceed) => {
        const holdForever = () => new Promise(() => proceed());
        // Plain http has no locks, and forbidden storage refuses them. `Storage` still guards the save then.
        navigator.locks ? navigator.locks.request(`${prefix}tab`, holdForever).catch(proceed) : proceed();
    }).finally(() => clearTimeout(timer));
}

export class Storage {
    /** What this tab has last read or written under each key. */
    #known = new Map();
    #isOvertaken = false;
    #onOvertaken;

    /** Once another tab has changed what this one goes by, this one writes no more and calls `onOvertaken`. */
    constructor(onOvertaken) {
        this.#onOvertaken = onOvertaken;
        addEventListener("storage", () => this.#known.forEach((_, key) => this.#verify(key)));
    }

    read(key) {
        const text = storedText(key);
        this.#known.set(key, text);
        return text;
    }

    /** Gives the reason when it fails, else null. */
    write(key, text) {
        this.#verify(key);
        if (this.#isOvertaken) return "another tab has changed the save";
        try {
            localStorage.setItem(prefix + key, text);
        } catch (fault) {
            return fault.message;
        }
        this.#known.set(key, text);
        return null;
    }

    #verify(key) {
        if (this.#isOvertaken || !this.#known.has(key) || this.#known.get(key) === storedText(key)) return;
        this.#isOvertaken = true;
        this.#onOvertaken();
    }
}

function storedText(key) {
    try {
        return localStorage.getItem(prefix + key);
    } catch {
        return null;
    }
}
