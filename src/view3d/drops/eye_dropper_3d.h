// The eye dropper in the 3D view (and the elevation view, which draws with it): what the surface
// under the cursor is made of, shown in the library pane.
#pragma once

// The eye-dropper click at window point (x, y) of the 3D window: the picked plant is shown in the
// plant library; a surface's material, palette entry or colour in its library (with Shift, the
// screen colour only). Asks for a design first, and refuses the colour wireframe style.
void RunEyeDropper3D(int x, int y);
