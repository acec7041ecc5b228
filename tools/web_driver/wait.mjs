// Bounded waiting, shared by every engine's tabs.
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Asks test() every 100 ms until it answers something, for ms at most; gives its last answer.
export async function waitFor(test, ms = 20000) {
    const until = Date.now() + ms;
    let last;
    while (Date.now() < until) {
        try { last = await test(); } catch { last = undefined; }
        if (last) return last;
        await sleep(100);
    }
    return last;
}
