#include "registry/customers/Otr_Functions.h"

#include "common/Notificador.h"
#include "data/AbsQuery.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace {

void gravar(const QByteArray &pDados, const QString &pTipoAnexo, const QString &pDesanexo)
{
    for (;;) {
        const QString arquivo =
            TOtr_Functions::DialogoSalvar()(QDir::homePath(), pDesanexo, TOtr_Functions::FiltroAnexo(pTipoAnexo));
        if (arquivo.isEmpty())
            return;
        if (QFile::exists(arquivo) && !TOtr_Functions::ConfirmaSubstituir()())
            continue;
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pDados) != pDados.size())
            throw nx::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
        return;
    }
}

[[noreturn]] void semAnexo() { throw nx::Exception(QStringLiteral("Essa Tarefa não Possui Anexo!!")); }

} // namespace

QString TOtr_Functions::FiltroAnexo(const QString &pTipoAnexo)
{
    return pTipoAnexo + QStringLiteral(" (*") + pTipoAnexo + QStringLiteral(");;Todos (*.*)");
}

std::function<QString(const QString &, const QString &, const QString &)> &TOtr_Functions::DialogoSalvar()
{
    static std::function<QString(const QString &, const QString &, const QString &)> f =
        [](const QString &pPasta, const QString &pNome, const QString &pFiltro) {
            return QFileDialog::getSaveFileName(nullptr, QString(), QDir(pPasta).filePath(pNome), pFiltro, nullptr,
                                                QFileDialog::DontConfirmOverwrite);
        };
    return f;
}

std::function<bool()> &TOtr_Functions::ConfirmaSubstituir()
{
    static std::function<bool()> f = [] {
        return TNotificador::Confirmacao(QStringLiteral("Este arquivo já Existe, Deseja Substituir ?"), true);
    };
    return f;
}

void TOtr_Functions::SalvarAnexo(nx::db::DataSet *DtSet, const QString &anexo, const QString &TipoAnexo,
                                 const QString &Desanexo)
{
    if (!DtSet || !DtSet->Active() || DtSet->RecordCount() == 0)
        semAnexo();
    const nx::db::Field *f = DtSet->FieldByName(anexo);
    if (f->IsNull())
        semAnexo();
    gravar(f->AsBytes(), TipoAnexo, Desanexo);
}

void TOtr_Functions::SalvarAnexo(TAbsQuery *DtSet, const QString &anexo, const QString &TipoAnexo, const QString &Desanexo)
{
    if (!DtSet || !DtSet->Active() || DtSet->IsEmpty() || DtSet->Eof())
        semAnexo();
    const TAbsField f = DtSet->FieldByName(anexo);
    if (f.IsNull())
        semAnexo();
    gravar(f.AsBytes(), TipoAnexo, Desanexo);
}
