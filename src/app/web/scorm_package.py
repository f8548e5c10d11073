#!/usr/bin/env python3
"""Writes the SCORM 1.2 package of the browser build: imsmanifest.xml and the single-file page,
a zip a learning platform imports as an activity.

usage: scorm_package.py MANIFEST PAGE OUT
"""
import os
import sys
import tempfile
import zipfile

STEADY_DATE = (1980, 1, 1, 0, 0, 0)  # the earliest a zip can hold


def main() -> int:
    manifest_path, page_path, out_path = sys.argv[1:4]
    folder = os.path.dirname(os.path.abspath(out_path))
    # Written beside and renamed over: a half-written package is never left under its name.
    handle, temporary = tempfile.mkstemp(dir=folder, suffix=".zip.tmp")
    os.close(handle)
    try:
        with zipfile.ZipFile(temporary, "w", compression=zipfile.ZIP_DEFLATED) as package:
            for source, name in ((manifest_path, "imsmanifest.xml"), (page_path, "index.html")):
                # Dated by no build: the same sources make the same package.
                entry = zipfile.ZipInfo(name, date_time=STEADY_DATE)
                entry.compress_type = zipfile.ZIP_DEFLATED
                entry.external_attr = 0o644 << 16
                with open(source, "rb") as f:
                    package.writestr(entry, f.read())
        os.replace(temporary, out_path)
    except BaseException:
        os.unlink(temporary)
        raise
    return 0


if __name__ == "__main__":
    sys.exit(main())
