#!/usr/bin/python3
"""Writes the drawing files the converter's and the import's tests read (tests/dxf_converter/drawings),
made by an outside DXF library so that the tests read what other programs write, not only what our
own writer makes. Needs the Debian package python3-ezdxf (run it with /usr/bin/python3); the files are kept in the tree, so the
build does not run this.

room_2000.dxf      a 120-inch line, a closed 48-inch square, a circle of radius 12 and the text
                   "Kitchen" at 30 degrees, in inches (the import's run test)
mixed_2004.dxf     every entity the converter reads: bulged polylines, arcs, an ellipse, a spline,
                   a paragraph text, a solid, a hatch, colours by index, true colour and layer, a
                   dashed line type, and a block inserted twice, one inside another
"""
import math
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'tests', 'dxf_converter', 'drawings')


def room():
    doc = ezdxf.new('R2000')
    doc.header['$INSUNITS'] = 1
    msp = doc.modelspace()
    msp.add_line((0, 0), (120, 0))
    msp.add_lwpolyline([(0, 10), (48, 10), (48, 58), (0, 58)], close=True)
    msp.add_circle((80, 40), 12)
    msp.add_text('Kitchen', dxfattribs={'height': 6, 'rotation': 30, 'insert': (60, 80)})
    doc.saveas(os.path.join(OUT, 'room_2000.dxf'))


def mixed():
    doc = ezdxf.new('R2004', setup=True)
    doc.layers.add('RED', color=1)
    msp = doc.modelspace()
    # A 10 x 10 square whose top edge is a half circle bulging upwards.
    msp.add_lwpolyline([(0, 0, 0, 0, 0), (10, 0, 0, 0, 0), (10, 10, 0, 0, 1), (0, 10, 0, 0, 0)],
                       format='xyseb', close=True, dxfattribs={'layer': 'RED'})
    msp.add_arc((50, 0), 5, 0, 90, dxfattribs={'color': 3})
    msp.add_ellipse((0, 50), major_axis=(10, 0), ratio=0.5)
    msp.add_spline([(0, 100), (10, 110), (20, 100), (30, 110)])
    msp.add_mtext('First\\Psecond', dxfattribs={'insert': (100, 100), 'char_height': 4})
    msp.add_solid([(100, 0), (110, 0), (100, 10), (110, 10)], dxfattribs={'true_color': 0x336699})
    hatch = msp.add_hatch(color=5)
    hatch.paths.add_polyline_path([(200, 0), (220, 0), (220, 20), (200, 20)], is_closed=True)
    msp.add_line((0, -20), (40, -20), dxfattribs={'linetype': 'DASHED'})
    inner = doc.blocks.new('MARK', base_point=(1, 1))
    inner.add_line((0, 0), (2, 2))
    outer = doc.blocks.new('PAIR')
    outer.add_blockref('MARK', (0, 0))
    outer.add_circle((5, 0), 1, dxfattribs={'color': 0})
    msp.add_blockref('PAIR', (300, 0), dxfattribs={'rotation': 90, 'color': 6})
    msp.add_blockref('MARK', (400, 0), dxfattribs={'xscale': 2, 'yscale': 2})
    doc.saveas(os.path.join(OUT, 'mixed_2004.dxf'))


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    room()
    mixed()
