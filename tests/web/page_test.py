#!/usr/bin/python3
"""The game's web page in a real headless Chromium: it draws the gym, a finger on the canvas walks the
player, the autoplay player buys something, and after a reload the stored cash and purchases are back; a
page the browser gives no storage plays on, refuses its saves (the HUD says so) and changes nothing stored.

  tests/web/page_test.py PNGCHECK [PAGE_DIR]

PAGE_DIR is the web preset's build/web, by default $GYMKEEPER_WEB_PAGE; without either (./test --no-web)
the test is skipped. PNGCHECK is the desktop build's gymkeeper_pngcheck, which checks the screenshot."""

import json
import math
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

SKIPPED = 77  # CTest's SKIP_RETURN_CODE for this test
WIDTH, HEIGHT = 540, 960

# Set before the page's own scripts run: the game's state as the page is left, after its last frame.
KEEP_LAST_STATE = """
window.addEventListener('pagehide', function () {
  if (window.gymkeeper && window.gymkeeper.ready) localStorage.setItem('lastState', window.gymkeeper.dumpState());
});
"""


def dump(browser):
    return json.loads(browser.evaluate("window.gymkeeper.dumpState()"))


def purchases(state):
    return {p["id"]: p["lvl"] for p in state["places"] if p["purchased"]}


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def shows_the_gym(browser, pngcheck):
    with tempfile.NamedTemporaryFile(suffix=".png") as picture:
        picture.write(browser.screenshot())
        picture.flush()
        result = subprocess.run([pngcheck, picture.name, "--size", "%dx%d" % (WIDTH, HEIGHT), "--min-colors", "16"],
                                capture_output=True, text=True)
    check(result.returncode == 0, "the screenshot does not show the gym: " + result.stdout + result.stderr)
    print("screenshot: " + result.stdout.strip())


def finger_walks_the_player(browser):
    before = dump(browser)["player"]["position"]
    # Where the finger lands, the joystick appears; dragging up the screen walks the player that way.
    x, y = WIDTH / 2, HEIGHT * 0.6
    browser.touch("touchStart", x, y)
    for step in range(1, 11):
        browser.touch("touchMove", x, y - 15 * step)
        time.sleep(0.05)
    time.sleep(1.0)
    browser.touch("touchEnd", x, y - 150)
    after = dump(browser)["player"]["position"]
    walked = math.dist(before, after)
    print("touch drag: the player walked %.2f m" % walked)
    check(walked > 0.5, "a drag across the canvas did not walk the player (%s -> %s)" % (before, after))


def keys_walk_the_player(browser):
    before = dump(browser)["player"]["position"]
    key = {"key": "d", "code": "KeyD", "windowsVirtualKeyCode": 68}
    browser.send("Input.dispatchKeyEvent", dict(key, type="keyDown"))
    # The page's frames come as the browser's software GL allows: on a busy machine a few a second, so the
    # key is held until the player has walked or three seconds have passed.
    deadline = time.monotonic() + 3.0
    after = before
    while math.dist(before, after) <= 0.5 and time.monotonic() < deadline:
        time.sleep(0.1)
        after = dump(browser)["player"]["position"]
    browser.send("Input.dispatchKeyEvent", dict(key, type="keyUp"))
    print("key D: the player walked %.2f m" % math.dist(before, after))
    check(math.dist(before, after) > 0.5, "holding D did not walk the player (%s -> %s)" % (before, after))


ACTIVATIONS = """(function () {
  var text = '';
  try { text = FS.readFile('/persistent/gymkeeper/analytics.jsonl', {encoding: 'utf8'}); } catch (e) {}
  return text.split('\\n').filter(function (line) { return line.indexOf('activate_app') >= 0; }).length;
})()"""


def set_page_visibility(browser, state):
    browser.evaluate("Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
                     "document.dispatchEvent(new Event('visibilitychange'))" % state)


def hiding_the_page_pauses_the_game(browser):
    # The shell logs an app activation, into the analytics journal kept in the saved folder, when the game
    # comes back from a pause of more than five seconds.
    before = browser.evaluate(ACTIVATIONS)
    set_page_visibility(browser, "hidden")
    time.sleep(5.5)
    set_page_visibility(browser, "visible")
    time.sleep(0.3)
    after = browser.evaluate(ACTIVATIONS)
    print("page hidden for 5.5 s and shown: app activations %d -> %d" % (before, after))
    check(after == before + 1, "hiding and showing the page did not pause and resume the game")


def autoplay_buys_and_a_reload_keeps_it(browser, url):
    browser.navigate(url + "?autoplay&seed=5")
    browser.wait_for("window.gymkeeper.ready", timeout=60)
    start = purchases(dump(browser))
    deadline = time.monotonic() + 150
    while True:
        state = dump(browser)
        bought = purchases(state)
        if bought != start and bought.keys() >= start.keys():
            break
        check(time.monotonic() < deadline, "autoplay bought nothing in 150 s (cash %s)" % state["cash"])
        time.sleep(0.5)
    print("autoplay bought %s" % sorted(set(bought.items()) - set(start.items())))
    # The page writes the saved folder to IndexedDB within a frame of each save.
    browser.wait_for("window.gymkeeper.store.settled()", timeout=10, interval=0.02)
    # Left without autoplay, so that nothing changes the state once the page is back.
    browser.navigate(url)
    browser.wait_for("window.gymkeeper.ready", timeout=60)
    left = json.loads(browser.evaluate("localStorage.getItem('lastState')"))
    back = dump(browser)
    print("reload: cash %s -> %s, %d places bought -> %d" % (left["cash"], back["cash"], len(purchases(left)),
                                                              len(purchases(back))))
    check(back["cash"] == left["cash"], "the stored cash did not come back: %s, was %s" % (back["cash"], left["cash"]))
    check(purchases(back) == purchases(left),
          "the stored purchases did not come back: %s, were %s" % (purchases(back), purchases(left)))
    check(purchases(back) != start, "the reload lost what autoplay bought")
    check(browser.evaluate("window.gymkeeper.store.broken()") is None, "the page could not keep the store")


# Before the page's scripts: this browser gives the page no IndexedDB, as some private windows do.
NO_INDEXED_DB = "Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});"


def a_page_without_storage_says_so_and_loses_nothing(browser, url):
    kept = purchases(dump(browser))
    script = browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": NO_INDEXED_DB})["identifier"]
    browser.navigate(url + "?autoplay&seed=5")
    browser.wait_for("window.gymkeeper.ready", timeout=60)
    check(browser.evaluate("window.gymkeeper.store.broken()"), "the page did not notice it has no IndexedDB")
    # The game's first save is refused, as on a full disk: the store holds it, and the HUD says progress is
    # not being saved.
    deadline = time.monotonic() + 60
    while not any("PlayerPrefs: cannot write" in line for line in browser.console):
        check(time.monotonic() < deadline, "no save was refused in a page without IndexedDB")
        time.sleep(0.5)
    print("no IndexedDB: the game plays on and its saves are refused")
    browser.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})
    browser.navigate(url)
    browser.wait_for("window.gymkeeper.ready", timeout=60)
    back = purchases(dump(browser))
    check(back == kept, "a page without IndexedDB changed what was stored: %s, was %s" % (back, kept))


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    pngcheck = sys.argv[1]
    page = sys.argv[2] if len(sys.argv) > 2 else os.environ.get("GYMKEEPER_WEB_PAGE", "")
    if not page:
        print("skipped: no web page built (./test builds it unless --no-web)")
        return SKIPPED
    if not os.path.exists(os.path.join(page, "index.html")):
        print("%s has no index.html: build the web preset" % page, file=sys.stderr)
        return 1
    server = devtools.PageServer(page)
    browser = devtools.Browser(WIDTH, HEIGHT, touch=True)
    try:
        browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": KEEP_LAST_STATE})
        browser.navigate(server.url)
        browser.wait_for("window.gymkeeper && window.gymkeeper.ready", timeout=60)
        shows_the_gym(browser, pngcheck)
        finger_walks_the_player(browser)
        keys_walk_the_player(browser)
        hiding_the_page_pauses_the_game(browser)
        autoplay_buys_and_a_reload_keeps_it(browser, server.url)
        a_page_without_storage_says_so_and_loses_nothing(browser, server.url)
    except Exception:
        # The store's and the page's own lines first: they tell what happened to the saved game.
        saved = [line for line in browser.console if "PlayerPrefs" in line or "gymkeeper:" in line]
        print("page console, the saved game's lines:\n" + "\n".join(saved[-40:]), file=sys.stderr)
        print("page console (last lines):\n" + "\n".join(browser.console[-20:]), file=sys.stderr)
        raise
    finally:
        browser.close()
        server.close()
    print("the web page plays, walks, buys and keeps its store in Chromium")
    return 0


if __name__ == "__main__":
    sys.exit(main())
