#include "platform/messagebox/TVMessageBox.h"

#include <cstdio>

namespace aerolune::platform {

namespace {
StderrMessageBoxHandler g_stderrHandler;
MessageBoxHandler* g_handler = nullptr;
std::string g_title = "Aerolune";
}  // namespace

MsgResult StderrMessageBoxHandler::show(const MessageBoxRequest& request) {
    std::fprintf(stderr, "%s: %s\n", request.title.c_str(), request.text.c_str());
    std::fflush(stderr);
    return request.defaultAnswer;
}

void SetMessageBoxHandler(MessageBoxHandler* handler) {
    g_handler = handler;
}

MessageBoxHandler* CurrentMessageBoxHandler() {
    return g_handler ? g_handler : &g_stderrHandler;
}

void SetApplicationTitle(const std::string& title) {
    g_title = title;
}

const std::string& ApplicationTitle() {
    return g_title;
}

MsgResult ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon,
                      MsgResult defaultAnswer) {
    return CurrentMessageBoxHandler()->show({g_title, text, buttons, icon, defaultAnswer});
}

}  // namespace aerolune::platform
