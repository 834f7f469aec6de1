#pragma once

class QCoreApplication;
class QWidget;

// Every dialog opens wholly inside the available area of its parent's screen, centred on the
// parent (or on that screen without a parent). A dialog larger than that area shows its
// contents in a scroll area, so no button ends up below the screen's edge.
void FitDialogToScreen(QWidget* dialog);

// Fits each dialog of the application as it is shown.
void InstallDialogPlacement(QCoreApplication* application);
