#!/usr/bin/env python3
"""Writes the SCORM 1.2 package of the browser build: imsmanifest.xml and the single-file page,
a zip a learning platform imports as an activity.

usage: scorm_package.py MANIFEST PAGE OUT
"""
import os
import sys
import tempfile
import zipfile


def main() -> int:
    manifest_path, page_path, out_path = sys.argv[1:4]
    folder = os.path.dirname(os.path.abspath(out_path))
    # Written beside and renamed over: a half-written package is never left under its name.
    handle, temporary = tempfile.mkstemp(dir=folder, suffix=".zip.tmp")
    os.close(handle)
    try:
        with zipfile.ZipFile(temporary, "w", compression=zipfile.ZIP_DEFLATED) as package:
            package.write(manifest_path, "imsmanifest.xml")
            package.write(page_path, "index.html")
        os.replace(temporary, out_path)
    except BaseException:
        os.unlink(temporary)
        raise
    return 0


if __name__ == "__main__":
    sys.exit(main())
