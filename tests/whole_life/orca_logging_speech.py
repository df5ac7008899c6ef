#!/usr/bin/python3
"""orca_logging_speech.py LOG [ORCA OPTIONS...]: runs the installed screen reader Orca with its
debug output in LOG, written out line by line, so that a test can follow what Orca says while it
runs: every utterance shows there as a line "SPEECH OUTPUT: '...'". No speech service answers
Orca: it finds none and speaks to nobody, but it still decides what to say and logs it."""
import builtins
import shutil
import runpy
import sys

log = sys.argv[1]
opened = builtins.open


def open_log_by_lines(file, mode="r", buffering=-1, *args, **kwargs):
    """Orca opens its debug file with the default buffer, which holds back what it said until
    the buffer fills or Orca ends."""
    if file == log and "w" in mode:
        buffering = 1
    return opened(file, mode, buffering, *args, **kwargs)


builtins.open = open_log_by_lines
# Orca reaches its speech service through this module; without it there is none to start.
sys.modules["speechd"] = None
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
launcher = runpy.run_path(shutil.which("orca"), run_name="orca_launcher")
# Orca refuses to start while any other process of this user is named "orca", anywhere on the
# machine, where it means one screen reader for each desktop session. This one has a session
# bus and an accessibility bus of its own: another Orca, of a scenario run beside this one, reads
# other programs on another bus.
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
