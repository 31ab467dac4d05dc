# SPDX-License-Identifier: MIT
"""What the table generators share. A generator calls begin() before it
prints its table and end() after: the table then goes to standard output, or
with --check FILE nothing is written and the run fails unless FILE holds
exactly what the generator writes today."""

import contextlib
import difflib
import io
import sys
from pathlib import Path

_table = io.StringIO()
_redirect = contextlib.redirect_stdout(_table)


def begin():
    _redirect.__enter__()


def end():
    _redirect.__exit__(None, None, None)
    generated = _table.getvalue()
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        path = Path(sys.argv[2])
        committed = path.read_text(encoding="utf-8")
        if committed == generated:
            print(f"{path.name} is up to date")
            sys.exit(0)
        difference = list(difflib.unified_diff(committed.splitlines(), generated.splitlines(),
                                               str(path), "generated", n=1, lineterm=""))
        print("\n".join(difference[:40]))
        print(f"FAIL: {path} differs from what its generator writes; regenerate it")
        sys.exit(1)
    sys.stdout.write(generated)
