#!/usr/bin/env python3
"""Writes fuzz/corpus/client/: one seed a test-world fixture file, its steps' replies as the
responses of fuzz_client's input (the format is described at the top of fuzz/client.cpp)."""
import json
import pathlib
import re
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCREENS = 20  # the hub's and the team screen's buttons of fuzz/client.cpp
BATTLE = 0xF0
# Where each fixture's replies land: a battle, or the screen of the button they belong to.
STANDS = {'battle': BATTLE, 'battleend': BATTLE, 'dungeon': BATTLE, 'arena': 2, 'auction': 4, 'bag': 5,
          'payment': 1, 'carddev': 11, 'cards': 13, 'tutorial': 12, 'services': 15, 'social': 17}


def value(v, out):
    if v is None:
        out.append(0)
    elif isinstance(v, bool):
        out += bytes([1, int(v)])
    elif isinstance(v, int) and -3 <= v <= 40:
        out += bytes([2, v + 3])
    elif isinstance(v, int):
        out.append(3)
        out += struct.pack('<q', max(-2**63, min(2**63 - 1, v)))
    elif isinstance(v, float):
        out.append(4)
        out += struct.pack('<d', v)
    elif isinstance(v, str):
        t = re.fullmatch(r'\{\{now([+-]\d+)?\}\}', v)
        if t:
            out.append(6)
            out += struct.pack('<h', max(-32768, min(32767, int(t.group(1) or 0) // 1000)))
        elif v == '{{port}}':
            out += bytes([2, 3])
        else:
            b = v.encode()[:64]
            out += bytes([5, len(b)]) + b
    elif isinstance(v, list):
        out += bytes([7, min(len(v), 40)])
        for x in v[:40]:
            value(x, out)
    elif isinstance(v, dict):
        items = list(v.items())[:3]
        out += bytes([9, len(items)])
        for k, x in items:
            b = k.encode()[:64]
            out += bytes([len(b)]) + b
            value(x, out)


def reply(r, out):
    if not isinstance(r, list) or not r or not isinstance(r[0], int):
        return
    n = r[0]
    if -1 <= n <= 36:
        out.append(n + 1)
    else:
        out.append(200)
        out += struct.pack('<i', n)
    fields = r[1:13]
    out.append(len(fields))
    for f in fields:
        value(f, out)


def response(replies, out):
    for i in range(0, max(len(replies), 1), 8):
        part = replies[i:i + 8]
        out += bytes([2 << 2, len(part)])  # three frames after it
        for r in part:
            reply(r, out)


def main():
    target = ROOT / 'fuzz/corpus/client'
    target.mkdir(parents=True, exist_ok=True)
    files = sorted((ROOT / 'tools/testworld').glob('**/*.json'))
    for n, path in enumerate(files):
        fixture = json.loads(path.read_text())
        out = bytearray([STANDS.get(path.parent.name, n % SCREENS)])
        for key, steps in sorted(fixture.items()):
            # The client is signed in already: a scenario's own player records (command 4) would only
            # rebuild the hub, which the sign-in fixture's seed covers.
            if key.startswith('_') or (key == '4' and path.parent.name != 'fixtures'):
                continue
            for step in steps:
                replies = step.get('replies', []) if isinstance(step, dict) else step
                response(replies, out)
        (target / (path.parent.name + '_' + path.stem)).write_bytes(bytes(out))


if __name__ == '__main__':
    main()
