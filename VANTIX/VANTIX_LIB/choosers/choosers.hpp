// Asking the user for a file or a folder, and saving the screen as a BMP file.
#pragma once
#include <cstdint>
#include <string>

// The open-file (IMODE 0) or save-file dialog. SZFILTER holds description and pattern pairs,
// each element ended by "|" and the whole by an empty element ("BMP file (*.BMP)|*.BMP||");
// the first pair is active. SZNAME may be null. The full path chosen, or "" on cancel.
std::string FILEOPENSAVEDIALOG(std::int32_t IMODE, const char* SZTITLE, const char* SZINITIALDIR,
                               const char* SZFILTER, const char* SZNAME);

// Asks for a file of the extension FILEEXT (without its dot), or any file, starting in PATH.
// Returns the bare name and leaves its folder, with its separator, in PATH; "" on cancel,
// PATH then unchanged.
std::string GETFILENAME(const std::string& PROMPT, const std::string& FILEEXT);

// Asks for a file name and saves the whole screen in it, ".BMP" appended when the name does
// not end so. 1 saved; 0 cancelled or not written.
std::uint8_t SCRNBMP();

// The folder browser rooted at the special folder NCSIDL (0 the desktop), opening at
// SZ_INITIALDIR when given. The folder's path, or "" on cancel.
std::string FILESELECTFOLDER(const std::string& TITLE, std::int32_t NCSIDL, std::uint32_t IFLAGS,
                             const std::string& SZ_INITIALDIR);
// The browser's callback: once it is up, opens the initial folder in it and makes the title
// its caption. Always 0.
std::int32_t FILESELECTFOLDER_CALLBACK(std::uintptr_t HWNDBROWSE, std::uint32_t UMSG,
                                       std::intptr_t LP, std::intptr_t LPDATA);

// 1 when a file (not a folder) of that name, or fitting that pattern, exists.
std::uint8_t FILEEXIST(const std::string& FNAME);
