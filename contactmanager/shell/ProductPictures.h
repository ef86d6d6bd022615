// The pictures Marnova draws for itself rather than reading from its program folder: the product
// logo of the login dialog (and of anything else that shows the logo), and the picture of the set-up
// wizard's "new workgroup" button.
#pragma once

class TBitmap;

// The logo at the bitmap's size: a blue card with a white diary page and the name beneath.
void DrawProductLogo(TBitmap& bitmap, int width, int height);

// The new-workgroup button's picture: the logo's card with a plus sign and the words
// "Create A New Workgroup".
void DrawNewWorkgroupPicture(TBitmap& bitmap, int width, int height);
