// The data folder as a zip file (Save disk) and a zip checked whole before it may replace the
// data folder (Restore disk). A zip is outside input: nothing in it is trusted until every
// entry has been read, inflated within its limits and found to be one of the package's own
// files. Window.cobaltZip: zip(files) -> Blob, readDiskZip(buffer, ownName) -> the disks.
(function () {
  'use strict';
  // The readers take no data file larger than this (host/disk/file_io.h).
  const kMostFileBytes = 1024 * 1024;
  // A whole disk is a few hundred kilobytes; its printouts may add some megabytes.
  const kMostZipBytes = 64 * 1024 * 1024;
  // The package's own names on one disk: the shipped files, two history files and at most
  // 999 printouts; a household's zip holds a disk for each child.
  const kMostFilesADisk = 1100;
  const kMostDisks = 50;
  const kMostEntries = kMostFilesADisk * kMostDisks;
  // Every disk holds these; a zip without them is not a disk.
  const kDiskMarkers = ['ZER100.DAT', 'MESS'];

  // A refusal says what is wrong in words a teacher understands.
  class Refusal extends Error {}

  const crcTable = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 255] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // Stored, not compressed: the files are small.
  function zip(files) {
    const parts = [];
    const central = [];
    let offset = 0;
    for (const { name, bytes } of files) {
      const nameBytes = new TextEncoder().encode(name);
      const crc = crc32(bytes);
      const local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, 20, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, bytes.length, true);
      local.setUint32(22, bytes.length, true);
      local.setUint16(26, nameBytes.length, true);
      const entry = new DataView(new ArrayBuffer(46));
      entry.setUint32(0, 0x02014b50, true);
      entry.setUint16(4, 20, true);
      entry.setUint16(6, 20, true);
      entry.setUint32(16, crc, true);
      entry.setUint32(20, bytes.length, true);
      entry.setUint32(24, bytes.length, true);
      entry.setUint16(28, nameBytes.length, true);
      entry.setUint32(42, offset, true);
      parts.push(local, nameBytes, bytes);
      central.push(entry, nameBytes);
      offset += 30 + nameBytes.length + bytes.length;
    }
    const centralSize = central.reduce((sum, part) => sum + part.byteLength, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, centralSize, true);
    end.setUint32(16, offset, true);
    return new Blob([...parts, ...central, end], { type: 'application/zip' });
  }

  // Inflates raw deflate data, stopping as soon as it would pass `most` bytes: a deflate
  // bomb that declares a small size never fills the tab's memory.
  async function inflateAtMost(data, most, name) {
    const reader = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    const chunks = [];
    let total = 0;
    try {
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        total += value.length;
        if (total > most) throw new Refusal(name + ' unpacks to more than its saved size');
        chunks.push(value);
      }
    } catch (error) {
      reader.cancel().catch(() => {});
      if (error instanceof Refusal) throw error;
      throw new Refusal(name + ' is damaged in the zip');
    }
    const bytes = new Uint8Array(total);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  function findEnd(view) {
    for (let i = view.byteLength - 22; i >= Math.max(0, view.byteLength - 65557); --i) {
      if (view.getUint32(i, true) === 0x06054b50) return i;
    }
    return -1;
  }

  // A zip's entry name: one disk's file (NAME), or a household's (children/N/NAME).
  const kEntryName = /^(?:children\/([1-9][0-9]{0,7})\/)?([A-Za-z0-9_][A-Za-z0-9_.-]{0,63})$/;

  // Every file of a zip saved from one disk or from every child's disks, checked whole: the
  // package's own file names only (ownName(name) -> the name as the disk writes it, or null),
  // each once, in one layout, within the readers' size, the whole within kMostZipBytes, each
  // disk's own files present. Returns { household, disks, files: [{ name, bytes }] } (names as
  // in the zip's layout). Throws a Refusal (its message for the teacher) at the first problem;
  // nothing is changed meanwhile.
  async function readDiskZip(buffer, ownName) {
    const view = new DataView(buffer);
    const end = findEnd(view);
    if (end < 0) throw new Refusal('this file is not a zip file');
    const count = view.getUint16(end + 10, true);
    if (count > kMostEntries) throw new Refusal(`the zip holds ${count} files; saved disks have at most ${kMostEntries}`);
    const inside = (at, length) => at >= 0 && length >= 0 && at + length <= buffer.byteLength;
    let at = view.getUint32(end + 16, true);
    const entries = [];
    const disks = new Map();  // the child's number ('' for one disk) -> names in it
    let declared = 0;
    for (let n = 0; n < count; ++n) {
      if (!inside(at, 46) || view.getUint32(at, true) !== 0x02014b50) throw new Refusal('the zip file is damaged');
      const flags = view.getUint16(at + 8, true);
      const method = view.getUint16(at + 10, true);
      const crc = view.getUint32(at + 16, true);
      const packed = view.getUint32(at + 20, true);
      const size = view.getUint32(at + 24, true);
      const nameLength = view.getUint16(at + 28, true);
      const extra = view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
      const local = view.getUint32(at + 42, true);
      if (!inside(at + 46, nameLength + extra)) throw new Refusal('the zip file is damaged');
      const rawName = new TextDecoder().decode(new Uint8Array(buffer, at + 46, nameLength));
      at += 46 + nameLength + extra;
      if (rawName.endsWith('/')) {
        if (size === 0) continue;  // a folder's own entry holds nothing
        throw new Refusal('the zip is damaged: a folder holds data');
      }
      const parts = kEntryName.exec(rawName);
      const bare = parts ? ownName(parts[2]) : null;
      const shown = JSON.stringify(rawName.length > 60 ? rawName.slice(0, 60) + '...' : rawName);
      if (!bare) throw new Refusal(`the zip holds ${shown}, which is not one of the package's own files`);
      const child = parts[1] || '';
      if (disks.size && disks.has('') !== (child === '')) throw new Refusal('the zip mixes one disk with children\'s disks');
      if (!disks.has(child)) {
        if (disks.size >= kMostDisks) throw new Refusal(`the zip holds more than ${kMostDisks} children's disks`);
        disks.set(child, new Set());
      }
      const names = disks.get(child);
      const name = (child ? `children/${child}/` : '') + bare;
      if (names.has(bare.toUpperCase())) throw new Refusal(`the zip holds ${name} twice`);
      if (names.size >= kMostFilesADisk) throw new Refusal(`a saved disk holds at most ${kMostFilesADisk} files`);
      names.add(bare.toUpperCase());
      if (flags & 1) throw new Refusal(name + ' is locked with a password in the zip');
      if (size > kMostFileBytes) throw new Refusal(`${name} is too large: a data file holds at most ${kMostFileBytes} bytes`);
      declared += size;
      if (declared > kMostZipBytes) throw new Refusal('the zip holds more than a disk can');
      if (method !== 0 && method !== 8) throw new Refusal(name + ' is packed in a way this page cannot read');
      if (method === 0 && packed !== size) throw new Refusal(name + ' is damaged in the zip');
      if (!inside(local, 30) || view.getUint32(local, true) !== 0x04034b50) throw new Refusal('the zip file is damaged');
      const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
      if (!inside(start, packed)) throw new Refusal(name + ' is cut short in the zip');
      entries.push({ name, method, crc, packed, size, start });
    }
    if (!disks.size) throw new Refusal('the zip holds no disk');
    for (const [child, names] of disks) {
      for (const marker of kDiskMarkers) {
        if (!names.has(marker)) {
          throw new Refusal(`the zip has no ${child ? `children/${child}/` : ''}${marker}, so it is not a saved disk`);
        }
      }
    }
    const files = [];
    let total = 0;
    for (const entry of entries) {
      const data = new Uint8Array(buffer, entry.start, entry.packed);
      const bytes = entry.method === 0 ? data.slice() : await inflateAtMost(data, entry.size, entry.name);
      if (bytes.length !== entry.size || crc32(bytes) !== entry.crc) throw new Refusal(entry.name + ' is damaged in the zip');
      total += bytes.length;
      if (total > kMostZipBytes) throw new Refusal('the zip holds more than a disk can');
      files.push({ name: entry.name, bytes });
    }
    return { household: !disks.has(''), disks: disks.size, files };
  }

  window.cobaltZip = { zip, readDiskZip, Refusal };
})();
