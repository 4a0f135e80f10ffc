// Modal dialogs: the message box, the yes/no question, the one-line input and the data-entry
// form.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// Asks PROMPT in a window with "Yes" and "No" buttons; 1 for Yes, 0 for No.
std::int8_t QUERY(const std::string& PROMPT);

// Asks for one line in a window titled PROMPT(0) with the further non-empty entries as message
// lines, one text box with caret holding TXTDEF (selected, edited at once) and the button
// "Done"; returns the box's text when "Done" or Enter ends it. TXT_LABEL names the box.
std::string INQUIRE(std::span<const std::string> PROMPT, const std::string& TXT_LABEL,
                    const std::string& TXTDEF);

// Edits one line in a box with PROMPT as its caption, over the middle of the screen, with no
// window; the screen under box and caption comes back and the text is returned.
std::string GET_INPUT(const std::string& PROMPT);

// Edits the values FORMCONTENT of the fields named FORMLABEL, up to the last non-empty name,
// in a window with "Clear" and "Close"; the values are written back when "Close" or Enter ends
// it. BOX_WIDTH 0 sizes the fields to the widest value.
void DATA_FORM(std::span<const std::string> FORMLABEL, std::span<std::string> FORMCONTENT,
               std::int32_t BOX_WIDTH);
void DATA_FORM(std::span<const std::string> FORMLABEL, std::span<std::string> FORMCONTENT,
               std::int32_t BOX_WIDTH, const std::string& FORMTITLE);
void DATA_FORM_PROC(std::span<const std::string> FORMLABEL, std::span<std::string> FORMCONTENT,
                    std::int32_t BOX_WIDTH, const std::string& FORMTITLE);

// Shows PROMPT (a line, or lines) in a window titled TITLE with an "OK" button; OK or Enter
// ends it.
void ALERT(const std::string& PROMPT, const std::string& TITLE);
void ALERT(std::span<const std::string> PROMPT, const std::string& TITLE);

namespace vantix::dialogs {

// The caption of the command button a code 2 was reported for; empty when INDX names none.
std::string clicked_label();

}  // namespace vantix::dialogs
