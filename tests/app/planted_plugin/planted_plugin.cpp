// A stand-in for a plugin another user plants in a shared game folder: an image-format plugin
// that Qt would take for PNG and GIF, and whose library, once loaded, writes the file named by
// KOLPIN_PLANTED_MARK (code that ran as the player).
#include <QImageIOPlugin>
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void planted_code_ran() {
    if (const char* mark = std::getenv("KOLPIN_PLANTED_MARK")) {
        if (FILE* file = std::fopen(mark, "w")) {
            std::fclose(file);
        }
    }
}

}  // namespace

class PlantedPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "planted.json")

  public:
    Capabilities capabilities(QIODevice*, const QByteArray&) const override { return {}; }
    QImageIOHandler* create(QIODevice*, const QByteArray&) const override { return nullptr; }
};

#include "planted_plugin.moc"
