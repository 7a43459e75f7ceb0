#pragma once
// The client picture "banners" shown at the head of the quit dialog and the surrender panel.
class QLabel;

namespace Banner {

// Shows the picture in label when it is on disk and readable; says whether it did.
bool show(QLabel& label);

}  // namespace Banner
