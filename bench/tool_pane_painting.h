// Benchmark row: painting the Select pane and the current plan's tool pane from cached pictures.
#pragma once

// Needs a running frame (start-up done). Paints both panes once to fill the picture cache, then
// `runs` times, each a synchronous repaint of every button of both panes (no hovered button, so
// no hop). Returns the median milliseconds of one run; -1 without the panes.
double MeasureToolPanePainting(int runs);
