#pragma once

// Command ids of the menus, toolbars and accelerators; they keep their meaning across the
// frame, the views and the dialogs.
namespace cmd {
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kFilePrint = 57607;
constexpr int kFilePrintDirect = 57608;
constexpr int kFilePrintPreview = 57609;
constexpr int kFilePrintSetup = 57606;
constexpr int kAppExit = 57665;
constexpr int kAppAbout = 57664;
constexpr int kSaveAsPdf = 33005;
constexpr int kEditUndo = 57643;
constexpr int kEditCopy = 57634;
constexpr int kEditCut = 57635;
constexpr int kEditPaste = 57637;
constexpr int kEditClear = 32956;
constexpr int kSelectAll = 32984;
constexpr int kNextPane = 57680;
constexpr int kPrevPane = 57681;
constexpr int kTinMatching = 33043;
constexpr int kGettingStarted = 33039;
constexpr int kPrevForm = 32774;
constexpr int kNextForm = 32775;
} // namespace cmd
