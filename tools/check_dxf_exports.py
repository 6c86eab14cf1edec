#!/usr/bin/python3
"""Opens the drawings the design program and the workshop exported (the shell's run test leaves them
in tests/bin/dxf_exports, the workshop's program test in tests/bin/workshop_exports) with an
outside DXF library and audits them: each must load, audit without errors or fixes, carry the
version its name gives, and the metric drawing must be the imperial one in metres. The workshop's
drawings (named vextor_*) hold LINE entities only; its front view's lie at depth 0, its 3D
drawing's do not. Needs the Debian package python3-ezdxf; without it, or without drawings, the
check is skipped (exit 77).

usage: check_dxf_exports.py FOLDER..."""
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


def workshop_problems(name, doc):
    """What is wrong with a drawing of the workshop: anything but LINE entities, depths in the front
    view's drawing, or none in the 3D drawing."""
    entities = list(doc.modelspace())
    kinds = sorted({e.dxftype() for e in entities})
    if not entities or kinds != ['LINE']:
        return [f'{name}: entities {kinds}, not LINE only']
    depths = [abs(p.z) for e in entities for p in (e.dxf.start, e.dxf.end)]
    if '3d' in name:
        return [] if max(depths) > 0 else [f'{name}: no depths']
    return [] if max(depths) == 0 else [f'{name}: depths in a 2D drawing']


def main():
    try:
        from ezdxf import recover
    except ImportError:
        print('python3-ezdxf is not installed: skipped')
        return SKIP
    files = []
    for folder in sys.argv[1:]:
        if os.path.isdir(folder):
            files += [(n, os.path.join(folder, n)) for n in sorted(os.listdir(folder)) if n.endswith('.dxf')]
    if not files:
        print('no exported drawings in', ' '.join(sys.argv[1:]), ': skipped')
        return SKIP
    failures = []
    boxes = {}
    for name, path in files:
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
        if name.startswith('vextor_'):
            failures += workshop_problems(name, doc)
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
