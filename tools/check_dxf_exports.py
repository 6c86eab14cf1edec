#!/usr/bin/python3
"""Opens the drawings the design program exported (the shell's run test leaves them in
tests/bin/dxf_exports) with an outside DXF library and audits them: each must load, audit without
errors or fixes, carry the version its name gives, and the metric drawing must be the imperial one
in metres. Needs the Debian package python3-ezdxf; without it, or without drawings, the check is
skipped (exit 77).

usage: check_dxf_exports.py FOLDER"""
import os
import sys

SKIP = 77
VERSIONS = {'2004': 'AC1018', 'r12': 'AC1009'}
INCHES_PER_METRE = 39.37


def extents(doc):
    xs, ys = [], []
    for e in doc.modelspace():
        if e.dxftype() == 'LINE':
            xs += [e.dxf.start.x, e.dxf.end.x]
            ys += [e.dxf.start.y, e.dxf.end.y]
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def main():
    try:
        from ezdxf import recover
    except ImportError:
        print('python3-ezdxf is not installed: skipped')
        return SKIP
    folder = sys.argv[1]
    names = sorted(n for n in os.listdir(folder) if n.endswith('.dxf')) if os.path.isdir(folder) else []
    if not names:
        print('no exported drawings in', folder, ': skipped')
        return SKIP
    failures = []
    boxes = {}
    for name in names:
        path = os.path.join(folder, name)
        try:
            doc, loading = recover.readfile(path)
        except Exception as error:  # a file the library cannot read at all
            failures.append(f'{name}: does not load ({error})')
            continue
        audit = doc.audit()
        problems = [f.message for f in list(loading.errors) + list(loading.fixes) + list(audit.errors) +
                    list(audit.fixes)]
        if problems:
            failures.append(f'{name}: audit found {problems[:5]}')
        wanted = next((v for k, v in VERSIONS.items() if k in name), None)
        written = open(path, 'rb').read().decode('cp1252')
        if wanted and f'$ACADVER\r\n  1\r\n{wanted}' not in written:
            failures.append(f'{name}: not {wanted}')
        boxes[name] = extents(doc)
        print(name, wanted, 'entities', len(doc.modelspace()), 'extents', boxes[name])
    imperial, metric = boxes.get('house_2004.dxf'), boxes.get('house_metric_2004.dxf')
    if imperial and metric:
        for a, b in zip(imperial, metric):
            if abs(a - b * INCHES_PER_METRE) > 0.01 * max(1.0, abs(a)):
                failures.append(f'the metric drawing is not the imperial one in metres: {imperial} {metric}')
                break
    for failure in failures:
        print('FAIL', failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
