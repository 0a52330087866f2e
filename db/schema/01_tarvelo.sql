-- Shared schema of the suite: units, companies, publications, users and their
-- unit access, the suite's counters. This program reads most of it and writes only
-- userdetails, usergroups, unitaccess and the "GRP_" counters.
-- Every statement names its schema, so the file runs without a default database.
-- Loaded once, by scripts/db install, into a server without the schema: a table that is
-- there already stops it, so it never replaces rows. Later changes are db/upgrade steps.

CREATE DATABASE IF NOT EXISTS `tarvelo` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
ALTER DATABASE `tarvelo` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;

-- unit_app_acc lives here and nowhere else: the unit lists name it unqualified
-- in joins with unitaccess, so a second copy would make them ambiguous.
CREATE TABLE `tarvelo`.`unitmaster` (
    `unit_code`     VARCHAR(10)  NOT NULL,
    `unit_name`     VARCHAR(100) NOT NULL DEFAULT '',
    `unit_priority` INT          NOT NULL DEFAULT 0,
    `unit_app_acc`  TINYINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (`unit_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `tarvelo`.`acc_companymaster` (
    `comp_code`     VARCHAR(10)  NOT NULL,
    `comp_name`     VARCHAR(100) NOT NULL DEFAULT '',
    `comp_priority` INT          NOT NULL DEFAULT 0,
    `comp_disable`  TINYINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (`comp_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `tarvelo`.`productmaster` (
    `product_code`     VARCHAR(10)  NOT NULL,
    `product_name`     VARCHAR(100) NOT NULL DEFAULT '',
    `product_app_hr`   TINYINT      NOT NULL DEFAULT 0,
    `product_priority` INT          NOT NULL DEFAULT 0,
    PRIMARY KEY (`product_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- A NULL version_code turns the start-up version check off.
CREATE TABLE `tarvelo`.`versionmaster` (
    `pack_code`    VARCHAR(10) NOT NULL,
    `version_code` VARCHAR(20) NULL DEFAULT NULL,
    PRIMARY KEY (`pack_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- tel_sub_code is the employee serial (hr_employee.emp_slno) of the holder.
CREATE TABLE `tarvelo`.`acc_telnomaster` (
    `tel_no`            VARCHAR(20) NOT NULL DEFAULT '',
    `tel_sub_code`      VARCHAR(20) NOT NULL DEFAULT '',
    `tel_provider_code` VARCHAR(20) NOT NULL DEFAULT '',
    `tel_service_code`  VARCHAR(20) NOT NULL DEFAULT '',
    `tel_status`        TINYINT     NOT NULL DEFAULT 0,
    `tel_flag`          TINYINT     NOT NULL DEFAULT 0,
    KEY `ix_telno_sub_provider` (`tel_sub_code`, `tel_provider_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE `tarvelo`.`advt_fieldstaff` (
    `fieldstaff_code` VARCHAR(20)  NOT NULL,
    `fieldstaff_name` VARCHAR(100) NOT NULL DEFAULT '',
    `unit_code`       VARCHAR(10)  NOT NULL DEFAULT '',
    PRIMARY KEY (`fieldstaff_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Passwords stay in the form the other applications of the suite read.
-- user_name is unique over all units; new ids are max(user_id)+1.
CREATE TABLE `tarvelo`.`userdetails` (
    `unit_code`            VARCHAR(10)  NOT NULL DEFAULT '',
    `user_id`              INT          NOT NULL,
    `user_name`            VARCHAR(50)  NOT NULL DEFAULT '',
    `user_group_code`      VARCHAR(20)  NOT NULL DEFAULT '',
    `user_password`        VARCHAR(50)  NOT NULL DEFAULT '',
    `user_emp_slno`        VARCHAR(20)  NOT NULL DEFAULT '',
    `user_login_advt`      TINYINT      NOT NULL DEFAULT 0,
    `user_login_acc`       TINYINT      NOT NULL DEFAULT 0,
    `user_login_hr`        TINYINT      NOT NULL DEFAULT 0,
    `user_fieldstaff_code` VARCHAR(20)  NOT NULL DEFAULT '',
    `created_by`           INT          NULL DEFAULT NULL,
    `created_date`         VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`         VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`          INT          NULL DEFAULT NULL,
    `modified_date`        VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time`        VARCHAR(8)   NULL DEFAULT NULL,
    `user_login_circ`      TINYINT      NOT NULL DEFAULT 0,
    `user_login_sys`       TINYINT      NOT NULL DEFAULT 0,
    `user_login_inv`       TINYINT      NOT NULL DEFAULT 0,
    `user_admin`           VARCHAR(20)  NOT NULL DEFAULT '',
    `user_type`            TINYINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (`user_id`),
    UNIQUE KEY `uq_userdetails_name` (`user_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Users are joined to their group on the code alone, so the code is unique
-- across units (the "GRP_" counters carry the unit).
CREATE TABLE `tarvelo`.`usergroups` (
    `unit_code`       VARCHAR(10)  NOT NULL,
    `user_group_code` VARCHAR(20)  NOT NULL,
    `user_group_name` VARCHAR(100) NOT NULL DEFAULT '',
    `created_by`      INT          NULL DEFAULT NULL,
    `created_date`    VARCHAR(10)  NULL DEFAULT NULL,
    `created_time`    VARCHAR(8)   NULL DEFAULT NULL,
    `modified_by`     INT          NULL DEFAULT NULL,
    `modified_date`   VARCHAR(10)  NULL DEFAULT NULL,
    `modified_time`   VARCHAR(8)   NULL DEFAULT NULL,
    PRIMARY KEY (`unit_code`, `user_group_code`),
    UNIQUE KEY `uq_usergroups_code` (`user_group_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Exactly these two columns: see the note on unitmaster.unit_app_acc.
CREATE TABLE `tarvelo`.`unitaccess` (
    `user_id`   INT         NOT NULL,
    `unit_code` VARCHAR(10) NOT NULL,
    PRIMARY KEY (`user_id`, `unit_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- no_value is the next code in full; the program never inserts a row here.
CREATE TABLE `tarvelo`.`numbersetup` (
    `no_id`    VARCHAR(30) NOT NULL,
    `no_value` VARCHAR(30) NOT NULL DEFAULT '',
    PRIMARY KEY (`no_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
