// The GY header: unpacking it from the file bytes and testing it before a load.
#include <cstring>

#include "glyven/GLYVEN.hpp"
#include "glyven/little_endian.hpp"

namespace GLYVEN {

GLYVEN_HEADER INTERFACE::CREATECOMPATIBLEHEADER(const std::uint8_t* data) {
  using detail::le16;
  using detail::le32;
  GLYVEN_HEADER h{};
  std::memcpy(h.SIGNATURE, data + 0, 2);
  h.FILEFORMAT = le16(data + 2);
  h.CRCTYPE = data[4];
  std::memcpy(h.CRCDATA, data + 5, 16);
  h.MSGENCODE = data[21];
  h.LOFMSG = data[22];
  std::memcpy(h.MESSAGE, data + 23, 192);
  h.FONTNAMEENC = data[215];
  h.LOFNAME = data[216];
  std::memcpy(h.FONTNAME, data + 217, 192);
  h.ENCODETYPE = data[409];
  h.FONTSIZE = le16(data + 410);
  h.FONTHEIGHT = le16(data + 412);
  h.FONTFLAG = le16(data + 414);
  h.BITQUALITY = data[416];
  h.CHARSTART = le32(data + 417);
  h.CHARRANGE = le32(data + 421);
  h.CHARCOMP = le16(data + 425);
  h.CHAROFFSET = le32(data + 427);
  h.CHARLENGTH = le32(data + 431);
  h.DATACOMP = le16(data + 435);
  h.DATAOFFSET = le32(data + 437);
  h.DATALENGTH = le32(data + 441);
  return h;
}

namespace {

// The first failing step of the header test: 0 when it passes, else the error code.
std::int32_t first_failure(const GLYVEN_HEADER& h, std::int64_t size) {
  constexpr std::int64_t kHeader = static_cast<std::int64_t>(kHeaderSize);
  const std::int64_t char_offset = h.CHAROFFSET;
  const std::int64_t char_length = h.CHARLENGTH;
  const std::int64_t data_offset = h.DATAOFFSET;
  const std::int64_t data_length = h.DATALENGTH;

  if (h.SIGNATURE[0] != 'G' || h.SIGNATURE[1] != 'Y') return kErrorSignature;
  if (h.FILEFORMAT != 0) return kErrorFormat;
  const bool fails =
      h.MSGENCODE > 1 || h.LOFMSG > 192 || h.FONTNAMEENC > 1 || h.LOFNAME > 192 ||
      h.ENCODETYPE > 1 || h.CHARSTART == 0 || h.CHARCOMP != 0 ||
      (char_offset >= 1 && char_offset < kHeader) || char_offset > size || char_length > size ||
      char_offset + char_length > size || h.CHARRANGE / 8 > h.CHARLENGTH || h.DATACOMP != 0 ||
      data_offset < kHeader || data_offset > size || data_length > size ||
      data_offset + data_length > size || data_length < kHeader || size - kHeader < data_offset;
  if (fails) return kErrorHeader;

  // Beyond the format's own steps: codes stop at 65535, the bitmap lies inside the image that
  // is loaded (the first DATAOFFSET + DATALENGTH bytes), and that image fits a 32-bit size.
  const std::int64_t last_code =
      static_cast<std::int64_t>(h.CHARSTART) + static_cast<std::int64_t>(h.CHARRANGE) - 1;
  if (h.CHARRANGE != 0 && last_code > static_cast<std::int64_t>(kCodeCount - 1)) return kErrorHeader;
  if (char_offset + char_length > data_offset + data_length) return kErrorHeader;
  if (data_offset + data_length > static_cast<std::int64_t>(UINT32_MAX)) return kErrorHeader;
  return 0;
}

}  // namespace

std::int32_t INTERFACE::QUERYHEADERCOMPAT(const GLYVEN_HEADER& header, std::int64_t size) {
  const std::int32_t code = first_failure(header, size);
  if (code == 0) return 0;
  LASTERRORCODE = code;
  return -1;
}

}  // namespace GLYVEN
