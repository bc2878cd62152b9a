"""Headless Chromium driven over the DevTools protocol, for the web page's test and benchmark.

Debian's chromium with its software GL (SwiftShader through ANGLE, which gives WebGL 2 without a GPU), a
fresh profile in a temporary folder, and no background traffic: these machines reach no outside host.
Needs python3-websocket (Debian's /usr/bin/python3 sees it)."""

import base64
import importlib.machinery
import importlib.util
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


def _load_serve_web():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")
    loader = importlib.machinery.SourceFileLoader("serve_web", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("serve_web", loader))
    loader.exec_module(module)
    return module


class PageServer:
    """Serves a folder on 127.0.0.1 as scripts/serve-web does, on a thread of this process."""

    def __init__(self, folder, host="127.0.0.1", port=0):
        self._server = _load_serve_web().make_server(folder, host, port)
        self.url = "http://%s:%d/" % (host, self._server.server_address[1])
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def close(self):
        self._server.shutdown()
        self._server.server_close()


def find_chromium():
    path = os.environ.get("GYMKEEPER_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not path:
        raise RuntimeError("no chromium on PATH (scripts/install-deps --web installs it; or set GYMKEEPER_CHROMIUM)")
    return path


class Browser:
    """One headless Chromium with one page."""

    def __init__(self, width=540, height=960, touch=True):
        self._profile = tempfile.mkdtemp(prefix="gymkeeper-chromium-")
        args = [find_chromium(), "--headless", "--remote-debugging-port=0", "--user-data-dir=" + self._profile,
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
                "--disable-features=Translate,MediaRouter,OptimizationHints,BackForwardCache",
                "--window-size=%d,%d" % (width, height), "about:blank"]
        # Chromium refuses to start as root with its sandbox on; the game's players are not root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self._process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self._process.pid
        self.console = []
        self._events = []
        self._next_id = 0
        self._socket = websocket.create_connection(self._page_socket_url(), timeout=60)
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
        if touch:
            self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def _page_socket_url(self):
        port_file = os.path.join(self._profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if self._process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("chromium did not start (exit %s)" % self._process.poll())
            time.sleep(0.05)
        port = int(open(port_file).read().split()[0])
        self._port = port
        while True:
            pages = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port))
            pages = [p for p in pages if p.get("type") == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            if time.monotonic() > deadline:
                raise RuntimeError("chromium has no page to drive")
            time.sleep(0.05)

    def _receive(self):
        message = json.loads(self._socket.recv())
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:2000])
        elif "method" in message:
            self._events.append(message)
        return message

    def send(self, method, params=None):
        self._next_id += 1
        wanted = self._next_id
        self._socket.send(json.dumps({"id": wanted, "method": method, "params": params or {}}))
        while True:
            message = self._receive()
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})

    def wait_event(self, method, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for i, event in enumerate(self._events):
                if event["method"] == method:
                    return self._events.pop(i)
            self._socket.settimeout(max(0.05, deadline - time.monotonic()))
            try:
                self._receive()
            except websocket.WebSocketTimeoutException:
                break
            finally:
                self._socket.settimeout(60)
        raise TimeoutError("no %s within %s s" % (method, timeout))

    def send_to_browser(self, method, params=None):
        """A command of the browser itself rather than of its page (SystemInfo, say)."""
        target = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/version" % self._port))
        connection = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=60)
        try:
            connection.send(json.dumps({"id": 1, "method": method, "params": params or {}}))
            while True:
                message = json.loads(connection.recv())
                if message.get("id") == 1:
                    if "error" in message:
                        raise RuntimeError("%s: %s" % (method, message["error"]))
                    return message.get("result", {})
        finally:
            connection.close()

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, interval=0.1):
        """Waits until the expression is true in the page; its last value otherwise raises."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError("%s still false after %s s; console:\n%s"
                                   % (expression, timeout, "\n".join(self.console[-20:])))
            time.sleep(interval)

    def navigate(self, url):
        self._events.clear()
        self.send("Page.navigate", {"url": url})
        self.wait_event("Page.loadEventFired")

    def reload(self):
        self._events.clear()
        self.send("Page.reload", {"ignoreCache": False})
        self.wait_event("Page.loadEventFired")

    def screenshot(self):
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1}]
        self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def close(self):
        try:
            self._socket.close()
        finally:
            self._process.terminate()
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
            shutil.rmtree(self._profile, ignore_errors=True)
