#include "shell/DemoAdministrador.h"

#include "common/Exceptions.h"
#include "data/AbsDataBase.h"
#include "data/AbsTransaction.h"
#include "platform/settings/IniFile.h"
#include "shell/ModulosSistema.h"
#include "shell/PF_ControleUsuario.h"
#include "shell/ShellSql.h"
#include "util/PF_Criptografia.h"

#include <QFile>
#include <QRandomGenerator>

#include <memory>

QString TDemoAdministrador::GerarSenha(int pTamanho)
{
    // No 0/O and 1/I, which are easy to confuse when read from a file.
    static const QString alfabeto = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString senha;
    for (int i = 0; i < pTamanho; ++i)
        senha += alfabeto.at(int(QRandomGenerator::system()->bounded(quint32(alfabeto.size()))));
    return senha;
}

bool TDemoAdministrador::Provisionar(TAbsDataBase &pDataBase, const QString &pArquivoInstalacao)
{
    TPF_ControleUsuario::SincronizaModulos(pDataBase, ModulosSistema());

    std::unique_ptr<TAbsTransaction> tr(pDataBase.GetNewAbsTransaction());
    TAbsTransactionGuard nivel(*tr);
    auto q = shellsql::Abrir(*tr, QStringLiteral("SELECT ID FROM SYS_USUARIO WHERE NOME = :NOME AND TIPO = 1 "
                                                 "AND NEW_SENHA IS NULL AND SENHA IS NULL"),
                             {{QStringLiteral("NOME"), QString::fromLatin1(Usuario)}});
    if (q->Eof()) {
        q->Close();
        nivel.Commit();
        return false;
    }
    const int id = q->FieldByName(QStringLiteral("ID")).AsInteger();
    q->Close();
    const QString senha = GerarSenha();
    const QString salt = TPF_Criptografia::GerarSalt();
    shellsql::Executar(*tr,
                       QStringLiteral("UPDATE SYS_USUARIO SET NEW_SALT = :SALT, NEW_SENHA = :SENHA, "
                                      "NEW_TIPO_SENHA = 1 WHERE ID = :ID"),
                       {{QStringLiteral("SALT"), salt},
                        {QStringLiteral("SENHA"), TPF_Criptografia::CriptografarSenha(senha, salt)},
                        {QStringLiteral("ID"), id}});
    // The file first: a password nobody can read must not be committed.
    {
        nx::IniFile ini(pArquivoInstalacao, nx::IniEncoding::Utf8);
        ini.WriteString(QString::fromLatin1(Secao), QStringLiteral("USUARIO"), QString::fromLatin1(Usuario));
        ini.WriteString(QString::fromLatin1(Secao), QStringLiteral("SENHA"), senha);
    }
    if (!QFile::setPermissions(pArquivoInstalacao, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw TExceptionErroInterno(
            QStringLiteral("Não foi possível proteger o arquivo \"%1\".").arg(pArquivoInstalacao));
    nivel.Commit();
    return true;
}

QString TDemoAdministrador::TextoLogin(const QString &pArquivoInstalacao)
{
    return QStringLiteral("Login de demonstração: usuário %1; a senha está em %2, seção [%3], chave SENHA.")
        .arg(QString::fromLatin1(Usuario), pArquivoInstalacao, QString::fromLatin1(Secao));
}

bool TDemoAdministrador::TemLogin(const QString &pArquivoInstalacao)
{
    return QFile::exists(pArquivoInstalacao)
        && nx::IniFile(pArquivoInstalacao, nx::IniEncoding::Utf8)
               .ValueExists(QString::fromLatin1(Secao), QStringLiteral("SENHA"));
}
