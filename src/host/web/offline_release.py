#!/usr/bin/env python3
"""Readies a built page folder for serving as an installable, offline app:

- the page's loader of the package (package.js) and the opening of the browser's storage
  (kept_folder.js) are put inside the page, so the package's own files are asked for, and the
  storage opened, one round trip sooner;
- the files the page loads (its scripts, the package's cobalt.wasm and cobalt.data) get
  content-hashed names (cobalt.1a2b3c4d5e.wasm), so a server may keep them in caches for a
  year; the page (index.html) names them, and its loader finds the .wasm and .data through the
  map it is given (any other file keeps its name, and is cached all the same); two of them with
  the same contents (both parts' shipped disk) are kept once, under one name;
- the service worker gets the list of every file the folder holds (whatever the build wrote,
  the single-file page aside) and a version made from their contents, so any changed file
  makes a new version: the teacher's part apart, kept when first loaded (a child's visit never
  fetches it), the rest kept at once.

The build writes the compressed copies (NAME.gz, NAME.br) after this, of the files as served.

usage: offline_release.py FOLDER
"""
import hashlib
import json
import os
import re
import sys

PAGE = "index.html"
WORKER = "service-worker.js"
HASHED_NAMES = "{/* hashed names */}"
SCRIPT = re.compile(r'<script ((?:async|defer) )?src="([A-Za-z0-9_.-]+\.js)"></script>')
# The SCORM package is for a learning platform to import, not for the page to load.
NOT_CACHED = {WORKER, "cobalt-math-scorm12.zip"}
# What the page's loader (package.js) and the package's own loader fetch by name (through
# Module.locateFile): the child's part and the teacher's.
LOADER_FILES = ("cobalt.js", "cobalt.wasm", "cobalt.data", "cobalt-teacher.js", "cobalt-teacher.wasm",
                "cobalt-teacher.data")
INSIDE_THE_PAGE = ("package.js", "kept_folder.js")
TEACHERS_PART = re.compile(r"^cobalt-teacher\.")


def digest(path: str) -> str:
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def hashed_name(name: str, content_hash: str) -> str:
    stem, ext = os.path.splitext(name)
    return f"{stem}.{content_hash[:10]}{ext}"


def main() -> int:
    folder = sys.argv[1]
    page_path = os.path.join(folder, PAGE)
    page = open(page_path, encoding="utf-8").read()
    if HASHED_NAMES not in page:
        print(f"{page_path} has no {HASHED_NAMES} for the loader's map", file=sys.stderr)
        return 1
    for name in INSIDE_THE_PAGE:
        tag = re.search(rf'<script (?:async )?src="{re.escape(name)}"></script>', page)
        if tag:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                page = page.replace(tag.group(0), f"<script>\n{f.read()}</script>")
            os.remove(os.path.join(folder, name))
    loaded = {m.group(2) for m in SCRIPT.finditer(page)}
    loaded |= {n for n in LOADER_FILES if os.path.exists(os.path.join(folder, n))}
    names = {}
    by_contents = {}
    # The child's part first: a file both parts load keeps the child's name.
    for name in sorted(loaded, key=lambda n: (TEACHERS_PART.match(n) is not None, n)):
        if not os.path.exists(os.path.join(folder, name)):
            print(f"{page_path} names {name}, which the build did not write", file=sys.stderr)
            return 1
        content_hash = digest(os.path.join(folder, name))
        if content_hash in by_contents:
            names[name] = by_contents[content_hash]
            os.remove(os.path.join(folder, name))
            continue
        names[name] = by_contents[content_hash] = hashed_name(name, content_hash)
        os.replace(os.path.join(folder, name), os.path.join(folder, names[name]))
    page = SCRIPT.sub(lambda m: f'<script {m.group(1) or ""}src="{names.get(m.group(2), m.group(2))}"></script>', page)
    page = page.replace(HASHED_NAMES, json.dumps(names, sort_keys=True))
    with open(page_path, "w", encoding="utf-8") as out:
        out.write(page)

    cached, kept_on_use = [], []
    for root, folders, files in os.walk(folder):
        folders[:] = sorted(f for f in folders if not (root == folder and f == "single"))
        for name in sorted(files):
            relative = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            if relative in NOT_CACHED:
                continue
            (kept_on_use if TEACHERS_PART.match(relative) else cached).append(relative)
    every = cached + kept_on_use
    version = hashlib.sha256("".join(f"{n}:{digest(os.path.join(folder, n))}\n" for n in every).encode()).hexdigest()
    worker_path = os.path.join(folder, WORKER)
    worker = open(worker_path, encoding="utf-8").read()
    worker = worker.replace("'@VERSION@'", json.dumps(version[:16])).replace("['@FILES@']", json.dumps(["./"] + cached))
    worker = worker.replace("['@ON_USE@']", json.dumps(kept_on_use))
    with open(worker_path, "w", encoding="utf-8") as out:
        out.write(worker)
    return 0


if __name__ == "__main__":
    sys.exit(main())
