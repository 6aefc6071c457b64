#pragma once
// Downloads of a web address to a file, blocking the caller while they run
// (the progress display repaints meanwhile). The file is written only when
// the whole answer arrived, so a failed download leaves what was there;
// nothing downloaded is ever run. Only http and https addresses are
// fetched, with the server's certificate verified. Downloads never raise:
// they answer false.

#include <QObject>
#include <QString>

#include <functional>

class T_Download : public QObject {
    Q_OBJECT
public:
    // Sender, title, minimum, maximum and position; a download whose size
    // the server does not give reports maximum 100 and position 0.
    using TProgresso = std::function<void(QObject *pSender, const QString &pTitulo, int pMin, int pMax, int pPos)>;
    // The question before replacing an existing file (TPF_Mensagem unless
    // replaced).
    static std::function<bool(const QString &pPergunta)> &Confirmar();

    explicit T_Download(QObject *AOwner = nullptr);

    // With Progress the progress window shows TitleProgress.
    bool DownloadFile(const QString &Source, const QString &DestPathFile, bool CheckFileExists,
                      const QString &TitleProgress, bool Progress);
    bool DownloadFile(const QString &Source, const QString &DestPathFile, TProgresso pOnProgress,
                      bool CheckFileExists);

    QString UltimoErro() const { return FErro; }

private:
    bool baixar(const QString &pOrigem, const QString &pDestino);
    bool podeSubstituir(const QString &pDestino, bool pVerificar) const;
    void OnProgress(qint64 ulProgress, qint64 ulProgressMax);

    QString FTitulo;
    TProgresso FProgress;
    QString FErro;
};
