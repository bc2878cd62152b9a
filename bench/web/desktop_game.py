"""The desktop game measured as bench/web/page-bench measures the page: on a virtual display (Xvfb, Mesa's
software OpenGL, as bench/windowed-run runs it), at the page's 540x960, from a fresh data dir each run.

  start    the process's start to its first frame and to its first gym frame (the game logs both);
  frames   gym 2 with the autoplay player, from 2 s after the first gym frame on: the interval between
           buffer swaps and each frame's work (that interval less the frame limiter's sleep), taken at the
           swap by bench/swap-stamps/SwapStamps.cpp (built with the release preset) preloaded into the game;
  memory   the game's resident memory at the end of the frames measured, and its peak;
  install  the program and the content it reads (and the fonts, which the desktop takes from the system and
           the page carries)."""

import glob
import gzip
import io
import os
import re
import shutil
import signal
import subprocess
import tarfile
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]
SHOWN = re.compile(r"(first frame|first gym frame) shown (\d+) ms after the process started")


class DesktopGame:
    """The release build's game and a virtual display to open its window on; close() ends both."""

    def __init__(self, build):
        self.binary = os.path.join(build, "src", "gymkeeper")
        if not os.access(self.binary, os.X_OK):
            raise RuntimeError("%s is missing: build the release preset first" % self.binary)
        self.content = os.path.join(build, "share", "gymkeeper", "content")
        self._shim = os.path.join(build, "bench", "libgymkeeper_swap_stamps.so")
        if not os.path.isfile(self._shim):
            raise RuntimeError("%s is missing: build the release preset first" % self._shim)
        self._work = tempfile.mkdtemp(prefix="gymkeeper-desktop-bench-")
        # Tall enough for a 1080x1920 window, as bench/windowed-run's. Xvfb picks a free display number itself
        # and writes it to the pipe once it takes connections (-displayfd), so benches side by side never share
        # a server.
        number_read, number_write = os.pipe()
        self._xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(number_write), "-screen", "0", "1200x2000x24",
                                       "-nolisten", "tcp"], pass_fds=(number_write,),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(number_write)
        with os.fdopen(number_read) as number:
            line = number.readline().strip()
        if not line.isdigit():
            self._xvfb.kill()
            raise RuntimeError("Xvfb did not start")
        self._display = ":" + line

    def close(self):
        self._xvfb.terminate()
        self._xvfb.wait()
        shutil.rmtree(self._work, ignore_errors=True)

    def _start(self, args, swap_times=None):
        data = tempfile.mkdtemp(dir=self._work)
        env = dict(os.environ, DISPLAY=self._display, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        if swap_times:
            env.update(LD_PRELOAD=self._shim, GYMKEEPER_SWAP_STAMPS=swap_times)
        process = subprocess.Popen([self.binary, "--data-dir", data, "--window-size", "540x960"] + args, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return process, os.path.join(data, "logs", "gymkeeper.log")

    @staticmethod
    def _shown(log, timeout=60):
        """Waits for the log's first gym frame; the milliseconds of both start-up lines."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                found = dict((m.group(1), int(m.group(2))) for m in SHOWN.finditer(open(log).read()))
            except OSError:
                found = {}
            if "first gym frame" in found:
                return found
            time.sleep(0.02)
        raise TimeoutError("the desktop game logged no first gym frame in %s s (%s)" % (timeout, log))

    @staticmethod
    def _stop(process):
        # A stop signal ends the run after its frame, as a closed window does.
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def start_times(self, runs):
        """Seconds from the process's start to its first frame and to its first gym frame, per run."""
        first, gym = [], []
        for _ in range(runs):
            process, log = self._start(["--seed", "1"])
            try:
                shown = self._shown(log)
            finally:
                self._stop(process)
            first.append(shown["first frame"] / 1000.0)
            gym.append(shown["first gym frame"] / 1000.0)
        return {"first": first, "gym": gym}

    def frames_and_memory(self, seconds):
        """Work and interval of each frame shown (ms) over `seconds`, and the memory then (bytes)."""
        swaps = os.path.join(self._work, "swaps")
        process, log = self._start(["--autoplay", "--seed", "5"], swap_times=swaps)
        try:
            self._shown(log)
            time.sleep(2.0)  # past the first frames of the gym, as on the page
            begin = time.monotonic_ns()
            time.sleep(seconds)
            end = time.monotonic_ns()
            status = dict(line.split(":", 1) for line in open("/proc/%d/status" % process.pid))
        finally:
            self._stop(process)
        rows = [tuple(int(v) for v in line.split()[:2]) for line in open(swaps)]
        work, between = [], []
        for (before, _), (at, slept) in zip(rows, rows[1:]):
            if begin <= at < end:
                between.append((at - before) / 1e6)
                work.append((at - before - slept) / 1e6)
        kib = lambda name: 1024 * int(status[name].split()[0])
        return {"work": work, "between": between, "rss": kib("VmRSS"), "peak": kib("VmHWM")}

    def install_size(self):
        """(name, raw bytes, gzipped bytes) of the program, its content (as one tar) and the fonts."""
        binary = open(self.binary, "rb").read()
        tar = io.BytesIO()
        with tarfile.open(fileobj=tar, mode="w") as archive:
            archive.add(os.path.realpath(self.content), arcname="content")
        content_raw = sum(os.path.getsize(f) for f in glob.glob(os.path.join(self.content, "**"), recursive=True)
                          if os.path.isfile(f))
        fonts = b"".join(open(f, "rb").read() for f in FONTS)
        return [("gymkeeper", len(binary), len(gzip.compress(binary, 9))),
                ("content", content_raw, len(gzip.compress(tar.getvalue(), 9))),
                ("fonts (the system's)", len(fonts), len(gzip.compress(fonts, 9)))]
