#pragma once
// Opens the mail composer with a "mailto:" link and records the sent e-mail.
#include <string>
#include <string_view>

namespace Vantor::Tools {

class MailSender {
public:
    static void Send(const std::string& email, const std::string& subject, const std::string& body);
    // The attachment cannot travel in a link: the link carries an empty "attachment".
    static void SendWithAttachment(const std::string& email, const std::string& subject, const std::string& body,
                                   std::string_view data);
    // URL escaping of the UTF-8 text, a space as "%20".
    static std::string EscapeURL(std::string_view text);

private:
    static std::string Link(const std::string& email, const std::string& subject, const std::string& body);
};

}  // namespace Vantor::Tools
