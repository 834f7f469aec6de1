#pragma once

// The shell plugs the layers below it into its frame and welcome view: the form views, the
// welcome view's print and one-step settings buttons, and the one-step run's save and title.
void InstallFormViews();
// Installs the welcome view's transmitter button: its status and the transmitter dialog.
void InstallTransmitterHooks();
