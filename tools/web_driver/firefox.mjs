// firefox: not driven yet.
export async function launchFirefox() {
    throw new Error("firefox is not driven yet");
}
