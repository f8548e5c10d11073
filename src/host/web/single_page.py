#!/usr/bin/env python3
"""Writes the single-file page: the page with the script, the compiled package and the shipped
disk inside it, so the one file runs when opened from a local disk (nothing to fetch).

usage: single_page.py PAGE SCRIPT WASM DATA OUT
"""
import base64
import os
import re
import sys

# The page's loader of the package's parts: the single file holds the whole package instead, run
# at the end of the page.
TAG = '<script async src="package.js"></script>'
# The page's own scripts beside it are put inside too; the offline app's (its service worker)
# has no place in a file opened from a disk, and is left out.
OWN_SCRIPT = re.compile(r'<script (?:async |defer )?src="([a-z_]+\.js)"></script>')
LEFT_OUT = {"offline.js"}


def inline_own_scripts(page: str, folder: str) -> str:
    def replace(match: re.Match) -> str:
        name = match.group(1)
        if name == "package.js":
            return match.group(0)
        if name in LEFT_OUT:
            return ""
        with open(os.path.join(folder, name), encoding="utf-8") as script:
            return f"<script>\n{script.read()}\n</script>"

    return OWN_SCRIPT.sub(replace, page)


def main() -> int:
    page_path, script_path, wasm_path, data_path, out_path = sys.argv[1:6]
    page = inline_own_scripts(open(page_path, encoding="utf-8").read(), os.path.dirname(page_path))
    # The installed app's links have nothing to point to beside a file on a disk.
    page = "".join(line for line in page.splitlines(keepends=True) if "data-offline-app" not in line)
    if TAG not in page:
        print(f"{page_path} has no {TAG} to replace", file=sys.stderr)
        return 1
    script = open(script_path, encoding="utf-8").read()
    wasm = base64.b64encode(open(wasm_path, "rb").read()).decode("ascii")
    data = base64.b64encode(open(data_path, "rb").read()).decode("ascii")
    # The loader takes the package and the disk from these instead of fetching them.
    inline = (
        "<script>\n"
        "(function () {\n"
        "  const bytes = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));\n"
        f"  Module.wasmBinary = bytes('{wasm}');\n"
        f"  const disk = bytes('{data}');\n"
        "  Module.getPreloadedPackage = () => disk.buffer;\n"
        "})();\n"
        "</script>\n"
        f"<script>\n{script}\n</script>"
    )
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(page.replace(TAG + "\n", "").replace("</body>", inline + "</body>"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
