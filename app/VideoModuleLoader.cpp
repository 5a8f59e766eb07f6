// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VideoModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include "app/videomodule/VideoModule.h"
#include "platform/messagebox/TVMessageBox.h"

namespace aerolune {

namespace {

// One module file: opened once, never unloaded (its widgets live until the end).
struct ModuleState {
    bool tried = false;
    const void* table = nullptr;
    std::string error;
};

template <class Table>
ModuleState& state() {
    static ModuleState s;
    return s;
}

// The browser engine in the module asks, as it is loaded and set up, for
// OpenGL contexts shared among its views (Qt::AA_ShareOpenGLContexts) and
// warns that the request comes after the application object. It comes late
// on purpose: requested before the application object, the attribute makes
// Qt create an OpenGL context at every start, which maps Mesa and libLLVM
// (25 more libraries) before the first frame even when no video tab is ever
// used. Loaded late, the engine creates that shared context itself and
// its views share it; so, while the module loads, those two warnings are
// dropped and every other message passes.
class LateContextSharingQuiet {
  public:
    LateContextSharingQuiet() : m_previous(qInstallMessageHandler(filter)) {
        s_previous = m_previous;
    }
    ~LateContextSharingQuiet() { qInstallMessageHandler(m_previous); }

  private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg &&
            (text.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set")) ||
             text.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin"))))
            return;
        if (s_previous)
            s_previous(type, context, text);
        else
            qt_message_output(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    QtMessageHandler m_previous;
};

template <class Table>
bool fits(const Table* table);
template <>
bool fits(const VideoModule* table) {
    return table->createTelevision != nullptr;
}
template <>
bool fits(const TrailerModule* table) {
    return table->createTrailers != nullptr;
}

template <class Table>
const Table* checked(void* entryAddress, const QString& where, std::string& error) {
    using Entry = const Table* (*)();
    const Table* table = entryAddress ? reinterpret_cast<Entry>(entryAddress)() : nullptr;
    if (!table) {
        error = where.toStdString() + " has no entry point";
        return nullptr;
    }
    if (table->abi != kVideoModuleAbi || !fits(table)) {
        error = where.toStdString() + " belongs to another version of the program";
        return nullptr;
    }
    return table;
}

QStringList searchFolders() {
    const QByteArray overridden = qgetenv("AEROLUNE_MODULE_DIR");
    if (!overridden.isEmpty()) return {QDir(QString::fromLocal8Bit(overridden)).absolutePath()};
    QStringList folders;
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        folders << exe << QDir(exe + QStringLiteral("/../lib/aerolune")).absolutePath();
    }
    return folders;
}

template <class Table>
const Table* open(const char* entry, const char* fileName, std::string& error) {
    // Linked into the program (tests, tools): nothing to open.
    if (void* linked = dlsym(RTLD_DEFAULT, entry))
        return checked<Table>(linked, QStringLiteral("the program"), error);
    const QStringList folders = searchFolders();
    for (const QString& folder : folders) {
        const QString file = folder + QLatin1Char('/') + QString::fromUtf8(fileName);
        if (!QFileInfo(file).isAbsolute() || !QFileInfo::exists(file)) continue;
        auto* library = new QLibrary(file);
        // Every symbol now: a module that does not fit fails here, clearly.
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library->load()) {
            error = library->errorString().toStdString();
            delete library;
            return nullptr;
        }
        return checked<Table>(reinterpret_cast<void*>(library->resolve(entry)), file, error);
    }
    error = std::string(fileName) + " was not found in " +
            (folders.isEmpty() ? QStringLiteral("any folder") : folders.join(QStringLiteral(", ")))
                .toStdString();
    return nullptr;
}

template <class Table>
const Table* load(const char* entry, const char* fileName, std::string* error) {
    ModuleState& s = state<Table>();
    if (!s.tried) {
        s.tried = true;
        s.table = open<Table>(entry, fileName, s.error);
        if (s.table) s.error.clear();
    }
    if (error) *error = s.error;
    return static_cast<const Table*>(s.table);
}

// What the user can do about a module that could not be opened.
std::string reinstallHint(const char* file) {
    return QCoreApplication::translate("aerolune::VideoModuleLoader",
                                       "%1 is part of the aerolune package; reinstall it "
                                       "(sudo apt install --reinstall aerolune).")
        .arg(QString::fromUtf8(file))
        .toStdString();
}

// A plain panel widget that the real player joins later, filling it.
QWidget* makePanel() {
    auto* panel = new QWidget;
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return panel;
}

void adopt(QWidget* panel, QWidget* widget) {
    if (!panel || !widget) return;
    panel->layout()->addWidget(widget);
    widget->show();
}

// What the two stand-ins share: the panel that the window places at once, and
// the real host, made from the module the first time it is needed (tried once).
template <class Host, class Table>
class LazyHost : public Host {
  public:
    ~LazyHost() override {
        m_real.reset();
        if (m_panel && !m_panel->parentWidget()) delete m_panel.data();
    }

    // Before the module is loaded there is nothing to play.
    void Play() override {
        if (m_real) m_real->Play();
    }
    void Stop() override {
        if (m_real) m_real->Stop();
    }
    void UpdatePosition() override {
        if (m_real) m_real->UpdatePosition();
    }

  protected:
    explicit LazyHost(const VideoContext& context) : m_context(context), m_panel(makePanel()) {}

    // The module's host with its widget in the panel; null without the module.
    Host* real() {
        if (m_tried) return m_real.get();
        m_tried = true;
        LateContextSharingQuiet quiet;
        const Table* module = loadModule(&m_failure);
        if (!module) return nullptr;
        m_real = create(*module);
        adopt(m_panel, widgetOf(*m_real));
        joined();
        return m_real.get();
    }
    virtual const Table* loadModule(std::string* error) = 0;
    virtual std::unique_ptr<Host> create(const Table& module) = 0;
    virtual QWidget* widgetOf(Host& host) = 0;
    // Called once the real host is there.
    virtual void joined() {}

    VideoContext m_context;
    QPointer<QWidget> m_panel;
    std::unique_ptr<Host> m_real;
    std::string m_failure;

  private:
    bool m_tried = false;
};

class LazyTelevisionHost final : public LazyHost<TelevisionHost, VideoModule> {
  public:
    LazyTelevisionHost(const VideoContext& context, std::string audioOutput)
        : LazyHost(context), m_audio(std::move(audioOutput)) {}
    void TelevisionInit() override {
        if (TelevisionHost* host = real()) host->TelevisionInit();
    }
    void TelevisionTreeViewChange(QTreeWidgetItem* node) override {
        if (m_real) m_real->TelevisionTreeViewChange(node);
    }
    QWidget* PlayerWidget() override { return m_panel; }
    bool Usable() override { return real() && m_real->Usable(); }
    void ShowOldVersionDialog() override {
        if (m_real) return m_real->ShowOldVersionDialog();
        platform::ShowMessage(QCoreApplication::translate("aerolune::VideoModuleLoader",
                                                          "The TV player could not be loaded.")
                                      .toStdString() +
                                  "\r\n" + m_failure + "\r\n" + reinstallHint(kVideoModuleFile),
                              platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    void SetUrl(const std::string& url) override {
        if (TelevisionHost* host = real()) host->SetUrl(url);
    }
    void SetEventHandlers(std::function<void()> playStateChange,
                          std::function<void()> error) override {
        m_playStateChange = std::move(playStateChange);
        m_error = std::move(error);
        if (m_real) m_real->SetEventHandlers(m_playStateChange, m_error);
    }
    std::string Status() override { return m_real ? m_real->Status() : ""; }
    int ErrorCount() override { return m_real ? m_real->ErrorCount() : 0; }
    std::string ErrorDescription(int index) override {
        return m_real ? m_real->ErrorDescription(index) : "";
    }

  private:
    const VideoModule* loadModule(std::string* error) override { return LoadVideoModule(error); }
    std::unique_ptr<TelevisionHost> create(const VideoModule& module) override {
        return module.createTelevision(m_context, m_audio);
    }
    QWidget* widgetOf(TelevisionHost& host) override { return host.PlayerWidget(); }
    void joined() override {
        if (m_playStateChange || m_error) m_real->SetEventHandlers(m_playStateChange, m_error);
    }

    std::string m_audio;
    std::function<void()> m_playStateChange, m_error;
};

class LazyTrailerHost final : public LazyHost<TrailerHost, TrailerModule> {
  public:
    explicit LazyTrailerHost(const VideoContext& context) : LazyHost(context) {}
    void MovieTrailersInit() override {
        if (TrailerHost* host = real()) return host->MovieTrailersInit();
        if (m_reported) return;
        m_reported = true;
        platform::ShowMessage(QCoreApplication::translate("aerolune::VideoModuleLoader",
                                                          "The trailer player could not be loaded.")
                                      .toStdString() +
                                  "\r\n" + m_failure + "\r\n" + reinstallHint(kTrailerModuleFile),
                              platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
    void MovieTrailersTreeViewChange(QTreeWidgetItem* node) override {
        if (m_real) m_real->MovieTrailersTreeViewChange(node);
    }
    QWidget* BrowserWidget() override { return m_panel; }
    bool PageExists() override { return m_real && m_real->PageExists(); }
    void SetUrl(const std::string& url) override {
        if (m_real) m_real->SetUrl(url);
    }

  private:
    const TrailerModule* loadModule(std::string* error) override {
        return LoadTrailerModule(error);
    }
    std::unique_ptr<TrailerHost> create(const TrailerModule& module) override {
        return module.createTrailers(m_context);
    }
    QWidget* widgetOf(TrailerHost& host) override { return host.BrowserWidget(); }

    bool m_reported = false;
};

}  // namespace

const VideoModule* LoadVideoModule(std::string* error) {
    return load<VideoModule>(kVideoModuleEntry, kVideoModuleFile, error);
}

const TrailerModule* LoadTrailerModule(std::string* error) {
    return load<TrailerModule>(kTrailerModuleEntry, kTrailerModuleFile, error);
}

bool VideoModuleLoaded() {
    return state<VideoModule>().table != nullptr;
}

bool TrailerModuleLoaded() {
    return state<TrailerModule>().table != nullptr;
}

void PrepareVideoModule() {
    // Chromium will not start as root with its sandbox on.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

std::unique_ptr<TelevisionHost> MakeLazyTelevisionHost(const VideoContext& context,
                                                       std::string audioOutput) {
    return std::make_unique<LazyTelevisionHost>(context, std::move(audioOutput));
}

std::unique_ptr<TrailerHost> MakeLazyTrailerHost(const VideoContext& context) {
    return std::make_unique<LazyTrailerHost>(context);
}

}  // namespace aerolune
