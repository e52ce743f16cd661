// Frees large things on a thread of its own, so that the command that let go of them does not wait for it.
#pragma once

#include <memory>

namespace trelvo::commkit {

// Drops this reference on the freeing thread; when it was the last one, the object is destroyed there. What is handed
// over must own all that it refers to and touch nothing shared while it is destroyed, as deep copies of rows do. All
// that is handed over is freed before the program ends.
void FreeInBackground(std::shared_ptr<const void> garbage);
// Waits until all that has been handed over is freed.
void FinishFreeing();

} // namespace trelvo::commkit
