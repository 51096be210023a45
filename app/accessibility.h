// Accessibility: what the accessibility bus reads of the main window and the Hall of Fame window.
#pragma once

class QLabel;
class QString;

namespace kolpin {

// Installed once per program: the main window reads as a frame, each Hall of Fame row as one
// line (rank, name and score) instead of two unrelated labels.
void install_accessibility();

// A counter named with its caption: it reads "Score 90", "Stage 1", "Block 0" as its text
// changes (the platform names it anew at each change).
void name_counter(QLabel* counter, const QString& caption);

}  // namespace kolpin
