// The font engine's records: a font header as unpacked in memory, one glyph, one font slot, a
// colour prepared for drawing and the current draw target; and the engine's constants.
#pragma once
#include <cstddef>
#include <cstdint>

namespace GLYVEN {

inline constexpr std::size_t kHeaderSize = 445;     // bytes of a GY header in a file
inline constexpr std::size_t kSlotCount = 9;        // font slots 0 to 8; 0 is the built-in font
inline constexpr std::size_t kCodeCount = 65536;    // codes 0 to 65535
inline constexpr std::size_t kMaxTextCodes = 32767; // longer texts are cut
inline constexpr std::uint32_t kImageType = 7;      // first word of an IMAGE header

// LASTERROR codes.
inline constexpr std::int32_t kErrorNoFile = 101;     // LOADFONT: no such file
inline constexpr std::int32_t kErrorRange = 102;      // slot out of range, or font data ran out
inline constexpr std::int32_t kErrorShortFile = 103;  // LOADFONT: file of 445 bytes or less
inline constexpr std::int32_t kErrorSignature = 104;  // QUERYHEADERCOMPAT: not "GY"
inline constexpr std::int32_t kErrorFormat = 105;     // QUERYHEADERCOMPAT: FILEFORMAT not 0
inline constexpr std::int32_t kErrorHeader = 106;     // every other refusal

// A GY header, field by field; the text fields carry one zero byte more than in the file.
struct GLYVEN_HEADER {
  char SIGNATURE[2];
  std::uint16_t FILEFORMAT;
  std::uint8_t CRCTYPE;
  std::uint8_t CRCDATA[17];
  std::uint8_t MSGENCODE;
  std::uint8_t LOFMSG;
  char MESSAGE[193];
  std::uint8_t FONTNAMEENC;
  std::uint8_t LOFNAME;
  char FONTNAME[193];
  std::uint8_t ENCODETYPE;
  std::uint16_t FONTSIZE;
  std::uint16_t FONTHEIGHT;
  std::uint16_t FONTFLAG;
  std::uint8_t BITQUALITY;
  std::uint32_t CHARSTART;
  std::uint32_t CHARRANGE;
  std::uint16_t CHARCOMP;
  std::uint32_t CHAROFFSET;
  std::uint32_t CHARLENGTH;
  std::uint16_t DATACOMP;
  std::uint32_t DATAOFFSET;
  std::uint32_t DATALENGTH;
};

// One glyph: advance, bearing, first row, size and WIDTH x HEIGHT transparency bytes
// (0 full ink, 255 nothing), null when it has none. The slot owns the bytes.
struct GLYVEN_SEQUENCE {
  std::uint16_t PITCH;
  std::int16_t START;
  std::uint16_t TOP;
  std::uint16_t WIDTH;
  std::uint16_t HEIGHT;
  std::uint8_t* SEQUENCE;
};

// One font slot. USEDFLAG(code) is -1 when the code has a glyph of its own; CHAR(0) stands in
// for every other code.
struct GLYVEN_DATA {
  GLYVEN_HEADER HEADER;
  std::int8_t USEDFLAG[kCodeCount];
  GLYVEN_SEQUENCE CHAR[kCodeCount];
  std::int8_t LOADED;
};

// A colour prepared for drawing. In FORE and BACK the channels are 8-bit and PALETTE is the
// colour as set; in the depth-matched copies they suit the target depth named by DEPTH.
struct GLYVEN_COLOR {
  std::uint8_t RED;
  std::uint8_t GREEN;
  std::uint8_t BLUE;
  std::uint32_t PALETTE;
  std::uint8_t ALPHA;
  float ALPHAFACTOR;
  float IALPHAFACTOR;
  float AFRED;
  float AFGREEN;
  float AFBLUE;
  std::uint8_t DEPTH;
};

// The current draw target. PITCH counts pixels, not bytes.
struct GLYVEN_IMAGE_BUFFER {
  std::int16_t WIDTH;
  std::int16_t HEIGHT;
  std::uint8_t DEPTH;
  std::uint8_t BPP;
  std::int8_t OLDMODE;  // reserved
  std::uint16_t PITCH;
  std::uint8_t* TARGETPTR;
};

}  // namespace GLYVEN
