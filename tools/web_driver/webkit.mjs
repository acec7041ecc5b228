// webkit: not driven yet.
export async function launchWebKit() {
    throw new Error("webkit is not driven yet");
}
