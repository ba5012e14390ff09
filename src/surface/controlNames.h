// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Object names of the window and its controls, used by the program's logic to reach them.
namespace ctl {

inline constexpr const char* frmLumiweave = "frmLumiweave";

// Settings panel.
inline constexpr const char* frmPocet = "frmPocet";
inline constexpr const char* op1 = "op1";
inline constexpr const char* op5 = "op5";
inline constexpr const char* op10 = "op10";
inline constexpr const char* op20 = "op20";
inline constexpr const char* op50 = "op50";
inline constexpr const char* op100 = "op100";
inline constexpr const char* frnPocetZlomu = "frnPocetZlomu";
inline constexpr const char* op0z = "op0z";
inline constexpr const char* op1z = "op1z";
inline constexpr const char* op2z = "op2z";
inline constexpr const char* op3z = "op3z";
inline constexpr const char* op4z = "op4z";
inline constexpr const char* op5z = "op5z";
inline constexpr const char* op6z = "op6z";
inline constexpr const char* op7z = "op7z";
inline constexpr const char* op8z = "op8z";
// The kink options, by the number of kinks each chooses.
inline constexpr const char* kinkOptions[] = {op0z, op1z, op2z, op3z, op4z, op5z, op6z, op7z, op8z};
inline constexpr const char* frmKmitocet = "frmKmitočet";
inline constexpr const char* opCerveny = "opčervený";
inline constexpr const char* opModry = "opModrý";
inline constexpr const char* nKmitocet = "nKmitočet";
inline constexpr const char* nPaprskovna = "nPaprskovna";
inline constexpr const char* HScroll1 = "HScroll1";
inline constexpr const char* cmdStart = "cmdStart";
inline constexpr const char* cmdKonec = "cmdKonec";
inline constexpr const char* labKlepnete = "labKlepnete";

// Hidden text boxes that hold the settings and a run's intermediate results.
inline constexpr const char* nPocet = "nPocet";
inline constexpr const char* nTrajektorie = "nTrajektorie";
inline constexpr const char* nSpomaleni = "nSpomaleni";
inline constexpr const char* nPomer = "nPomer";
inline constexpr const char* nHorizDelka = "nHorizDelka";

// Hidden speed frame.
inline constexpr const char* frmAnimace = "frmAnimace";
inline constexpr const char* opRychla = "opRychlá";
inline constexpr const char* opPomalejsi = "opPomalejší";
inline constexpr const char* opPomala = "opPomalá";

// Captions of the diagrams, shown by the first run.
inline constexpr const char* nDispersion = "nDispersion";
inline constexpr const char* Picture3 = "Picture3";
inline constexpr const char* nGlobalSumVector = "nGlobalSumVector";
inline constexpr const char* nCornu = "nCornu";
inline constexpr const char* labZdroj = "labZdroj";
inline constexpr const char* labDetektor = "labDetektor";
inline constexpr const char* labDelkaTrasy = "labDelkaTrasy";
inline constexpr const char* labPocetZlomu = "labPocetZlomu";
inline constexpr const char* labRadiusvektorTrasy = "labRadiusvektorTrasy";
inline constexpr const char* lab0X = "lab0X";
inline constexpr const char* lab4X = "lab4X";
inline constexpr const char* lab8X = "lab8X";
inline constexpr const char* lab1Y = "lab1Y";
inline constexpr const char* lab3Y = "lab3Y";
inline constexpr const char* lab5Y = "lab5Y";

} // namespace ctl
