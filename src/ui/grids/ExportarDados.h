#pragma once
// "Exportar Dados": a grid's rows saved as a CSV (";" separated, every
// value quoted), HTML or XLSX file where the user chooses, or written to a
// temporary file and handed to the e-mail or WhatsApp sender. An export
// that failed writes no file, tells why, and hands nothing to a sender.

#include "platform/widgets/Form.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace nx::widgets {
class DBGrid;
class Panel;
} // namespace nx::widgets

enum TTipoArquivo { TTpArq_CSV = 0, TTpArq_HTML = 1, TTpArq_XLSX = 2 };
enum TTipoGrid { TTpGrd_DBGrid = 0, TTpGrd_CxGrid = 1 };

class TOtr_ExportarDados : public QObject {
    Q_OBJECT
public:
    explicit TOtr_ExportarDados(QObject *pOwner = nullptr) : QObject(pOwner) {}
    QObject *Grid() const { return FGrid; }
    void setGrid(QObject *pGrid) { FGrid = pGrid; }

    // Writes the file (asking where when pFilename is blank); false when
    // the user cancelled or the export failed (the failure was told).
    virtual bool Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename) = 0;
    // A temporary "Dados{GUID}.ext" handed to the sender once written.
    bool Email(TTipoArquivo pTipoArquivo);
    bool WhatsApp(TTipoArquivo pTipoArquivo);
    static QString ArquivoTemporario(TTipoArquivo pTipoArquivo);

    // The senders of the messaging services (unset: the dialog offers no
    // such button) and the save dialog (title, filter, default extension;
    // an empty answer is a cancel).
    static std::function<void(const QString &pAnexo)> &EnviarEmail();
    static std::function<void(const QString &pMensagem, const QStringList &pAnexos, const QString &pNumero)> &
    EnviarWhatsApp();
    static std::function<QString(const QString &pTitulo, const QString &pFiltro, const QString &pExtensao)> &
    PerguntarArquivo();

protected:
    QPointer<QObject> FGrid;
};

class TOtr_ExportarDadosDBGrid : public TOtr_ExportarDados {
    Q_OBJECT
public:
    using TOtr_ExportarDados::TOtr_ExportarDados;
    bool Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename) override;
    // The export alone, to that file: true when it was written; the
    // failure's message in pErro.
    static bool Exportar(nx::widgets::DBGrid *pGrid, TTipoArquivo pTipoArquivo, const QString &pArquivo,
                         QString *pErro = nullptr);
};

class TfOtr_ExportarDados : public nx::widgets::Form {
    Q_OBJECT
public:
    TfOtr_ExportarDados(QWidget *pOwner, TTipoGrid pTipoGrid);
    TOtr_ExportarDados *ExportarDados() const { return FExportarDados.get(); }
    TTipoArquivo TipoArquivo() const;

    nx::widgets::Panel *Pn_Botoes = nullptr;
    nx::widgets::Panel *Pn_Tipo = nullptr;
    QComboBox *CmbBox_Tipo = nullptr;
    QPushButton *Btn_Salvar = nullptr;
    QPushButton *Btn_EnviarEmail = nullptr;
    QPushButton *Btn_EnviarWhatsapp = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TTipoGrid FTipoGrid;
    std::unique_ptr<TOtr_ExportarDados> FExportarDados;
};

class TOtr_ExportarDadosClass {
public:
    TOtr_ExportarDadosClass() = delete;
    // "Não há dados para exportar." for a grid without rows; else the dialog.
    static void ExportarDados(nx::widgets::DBGrid *pGrid);
};
