/*
 * Builds a mail link from an address, a subject and a body, opens it through the platform and then
 * records the event in analytics. Subject and body pass through EscapeURL, while the address goes
 * in as given.
 */
#include "foundation/MailSender.h"

#include <fmt/format.h>

#include "engine/platform/Application.h"
#include "foundation/AnalyticsLinks.h"

namespace Vantor::Tools {

std::string MailSender::EscapeURL(std::string_view text) {
    std::string out;
    // Taking bytes as unsigned keeps those above 127 positive for the hex format. Each byte of a
    // multi-byte character is escaped separately, so "é" (C3 A9 in UTF-8) becomes "%c3%a9".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '*';
        if (plain)
            out.push_back(static_cast<char>(c));
        else if (c == ' ')
            out += "%20";
        else
            out += fmt::format("%{:02x}", c);
    }
    return out;
}

std::string MailSender::Link(const std::string& email, const std::string& subject, const std::string& body) {
    return "mailto:" + email + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

void MailSender::Send(const std::string& email, const std::string& subject, const std::string& body) {
    engine::Application::OpenURL(Link(email, subject, body));
    AnalyticsLinks::TrackSendEmail();
}

void MailSender::SendWithAttachment(const std::string& email, const std::string& subject, const std::string& body,
                                    std::string_view) {
    engine::Application::OpenURL(Link(email, subject, body) + "&attachment=");
    AnalyticsLinks::TrackSendEmail();
}

}  // namespace Vantor::Tools
